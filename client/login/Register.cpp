#include "client/login/Register.h"

#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/Startup.h"
#include "client/login/Channel.h"
#include "client/login/EnterGame.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginModules.h"
#include "client/login/LoginScreen.h"
#include "client/login/Notice.h"
#include "client/world/LoginHooks.h"

namespace client {

void registerLogin() {
    addModules([] {
        defineLoginModules();
        // The channel bridge: first-screen channel entries and the functions the phone calls
        // back.
        defineChannelModules();
    });
    // A reconnection logs in again with the address and account of the first login.
    // The login screen opens only after the loader's last step; a step that finds it open
    // has nothing left to load for it.
    setLoaderSkip([] { return isModuleLoaded(kLoginScreenModule) && getLoginMainNode(); });
    setReconnectLogin([] { Login_Game(); });
    frameServices().channelExit = Game_SDK_EXIT;

    LoginHooks& world = loginHooks();
    world.banNotice = [] { return UI_BanAccount(); };
    world.enterGame = EnterGame;
    world.inWorld = [](int level, int64_t balance) {
        wait_entergame(true);
        SDK_NEED_INFO_DATA.roleLevel = level;
        SDK_NEED_INFO_DATA.balance = balance;
        SDK_RoleReport();
    };
}

}  // namespace client
