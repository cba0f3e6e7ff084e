#include "client/world/PlayerMsg.h"

#include "about_logic_1.pb.h"
#include "about_login.pb.h"
#include "client/frame/Modules.h"
#include "client/frame/NumberText.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/world/AppearMsg.h"
#include "client/world/LoginHooks.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

int64_t& mainRoleYuanbao() {
    static int64_t yb = 0;
    return yb;
}

}  // namespace

int64_t Player_MainRoleYuanbao() { return mainRoleYuanbao(); }
void setMainRoleYuanbao(int64_t yb) { mainRoleYuanbao() = yb; }

void CallBack_1_51() { PushUI(loginHooks().banNotice()); }

void CallBack_2_10(const netData::stChangeGameSvrCmd& cmd) {
    ReLoginRecord& record = Game_stUserReLoginGameSvr;
    record.gamesvr_id_type = cmd.gamesvr_id_type();
    record.btReloginType = 1;
    engine::logInfo(kTag, "server switch to game server ", cmd.gamesvr_id_type(), " at port ",
                    cmd.port());
    loginHooks().enterGame(record.szPlayerName, Return_IP_byInt(cmd.ip()), cmd.port());
}

void CallBack_2_64(const netData::stCretCharBase& base) {
    mainRoleYuanbao() = base.dwzhugold();
    loginHooks().inWorld(base.dwlevel(), base.dwzhugold());
}

void loadPlayerMsgModule() {
    registerHandler("CallBack_1_51", CallBack_1_51);
    registerHandler("CallBack_2_10", CallBack_2_10);
    registerHandler("CallBack_2_64", CallBack_2_64);
    loadAppearMsgModule();
}

void definePlayerMsgModule() {
    ModuleDefiner definer("world");
    defineModule(kPlayerMsgModule, [] {
        for (const std::string& inner : nestedRequests(kPlayerMsgModule)) {
            if (!require(inner)) {
                throw engine::ScriptError(std::string(kPlayerMsgModule) + ": module " + inner +
                                          " did not load");
            }
        }
        loadPlayerMsgModule();
    });
}

}  // namespace client
