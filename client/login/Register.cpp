#include "client/login/Register.h"

#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/login/Channel.h"
#include "client/login/EnterGame.h"
#include "client/login/Entry.h"
#include "client/login/FullDownload.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginModules.h"
#include "client/login/LoginScreen.h"
#include "client/login/LoginSettings.h"
#include "client/login/Logo.h"
#include "client/login/Notice.h"
#include "client/login/QQWeChat.h"
#include "client/login/Roles.h"
#include "client/login/ServerList.h"
#include "client/login/ServerSelect.h"
#include "client/login/UpdateScreen.h"
#include "client/login/UpdateView.h"
#include "client/world/LoginHooks.h"
#include "native/update/CResourceDownload.h"
#include "native/update/UpdateFolder.h"
#include "native/update/UpdateSettings.h"

namespace client {
namespace {

void defineLoginRoadModules() {
    defineLoginModules();
    // The channel bridge: first-screen channel entries and the functions the phone calls back.
    defineChannelModules();
}

// What the world's handlers hand back to the login road.
void installWorldHooks() {
    LoginHooks& hooks = loginHooks();
    hooks.banNotice = [] { return UI_BanAccount(); };
    hooks.enterGame = EnterGame;
    hooks.inWorld = [](int level, int64_t balance) {
        wait_entergame(true);
        SDK_NEED_INFO_DATA.roleLevel = level;
        SDK_NEED_INFO_DATA.balance = balance;
        SDK_RoleReport();
    };
    hooks.roleClanVip = [](const std::string& clanName, int64_t vip) {
        SDK_NEED_INFO_DATA.partyName = clanName;
        SDK_NEED_INFO_DATA.vip = static_cast<int>(vip);
    };
    hooks.balance = [](int64_t balance) { SDK_NEED_INFO_DATA.balance = balance; };
    hooks.levelUp = [](int level) {
        SDK_NEED_INFO_DATA.roleLevel = level;
        SDK_setLvlUp();
    };
}

void addLoginResets() {
    addStateReset("entry", resetEntry);
    addStateReset("update", [] {
        resetUpdateScreen();
        resetFullDownload();
        CloseUI_CP_LOGO();
        cloaseUpdateGameView();
        native::update::CResourceDownload::getInstance().reset();
        native::update::setBasePackageVersion(native::update::settings::kBasePackageVersion);
    });
    addStateReset("login", resetLoginGame);
    addStateReset("login screen", resetLoginScreen);
    addStateReset("server select", resetServerSelect);
    addStateReset("server list", resetServerList);
    addStateReset("roles", resetRoles);
    addStateReset("entering the game", resetEnterGame);
    addStateReset("notices", resetNotice);
    addStateReset("channel bridge", [] {
        resetChannelBridge();
        CloseUI_TencentLogin();
    });
    addStateReset("login settings", [] {
        resetLoginSettings();
        setLoginSecrets(buildLoginSecrets());
    });
}

}  // namespace

void registerLogin() {
    addModules("login", defineLoginRoadModules);
    // The login screen opens only after the loader's last step; a step that finds it open has
    // nothing left to load for it.
    setLoaderSkip([] { return isModuleLoaded(kLoginScreenModule) && getLoginMainNode(); });
    // A reconnection logs in again with the address and account of the first login.
    setReconnectLogin([] { Login_Game(); });
    frameServices().channelExit = Game_SDK_EXIT;
    installWorldHooks();
    addLoginResets();
}

}  // namespace client
