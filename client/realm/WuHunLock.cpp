#include "client/realm/WuHunLock.h"

#include <algorithm>
#include <string>

#include "about_equip.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/realm/WuHunPages.h"

namespace client {
namespace {

std::vector<int64_t>& lockList() {
    static std::vector<int64_t> list;
    return list;
}

}  // namespace

const std::vector<int64_t>& tGetWuHunLocalLockList() { return lockList(); }

bool wuHunIsLocked(int64_t id) { return std::ranges::find(lockList(), id) != lockList().end(); }

void wuHunSetLock(int64_t id) {
    netData::stLockItemWuHun m;
    m.set_item64id(id);
    send_msg(make_cmd(18, 13), m);
}

void wuHunUnLock(int64_t id) {
    netData::stUnlockItemWuHun m;
    m.set_item64id(id);
    send_msg(make_cmd(18, 14), m);
}

void wuHunGetAllLockItem() {
    netData::stSendLockedItemWuHun m;
    send_msg(make_cmd(18, 15), m);
}

void CallBack_18_13(const netData::stLockItemWuHun& msg) {
    cclog("martial-soul lock answer: " + std::to_string(msg.errorcode()));
}

void CallBack_18_14(const netData::stUnlockItemWuHun& msg) {
    cclog("martial-soul unlock answer: " + std::to_string(msg.errorcode()));
}

void CallBack_18_15(const netData::stSendLockedItemWuHun& msg) {
    lockList().assign(msg.item64id().begin(), msg.item64id().end());
    UpdateUI_wuHun01();
}

void loadWuHunLockModule() {
    registerHandler("CallBack_18_13", CallBack_18_13);
    registerHandler("CallBack_18_14", CallBack_18_14);
    registerHandler("CallBack_18_15", CallBack_18_15);
}

void resetWuHunLocks() { lockList().clear(); }

}  // namespace client
