#include "client/pets/BondSkillReply.h"

#include "about_pet.pb.h"
#include "client/frame/Registry.h"
#include "client/kit/SysMsg.h"

namespace client {
namespace {

constexpr int kRefusalMessages = 41000;

}  // namespace

std::function<void(int code)>& bondSkillUpgradeListener() {
    static std::function<void(int)> listener;
    return listener;
}

void CallBack_19_28(const netData::stUpgradeJBSkillRet& ret) {
    const int code = static_cast<int>(ret.code());
    if (code != 0) pushMsg(kRefusalMessages + code);
    if (bondSkillUpgradeListener()) bondSkillUpgradeListener()(code);
}

void registerBondSkillReply() { registerHandler("CallBack_19_28", CallBack_19_28); }

}  // namespace client
