#include "client/login/LoginGame.h"

#include <algorithm>

#include "about_login.pb.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Binding.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/frame/Timer.h"
#include "client/hud/HudCalls.h"
#include "client/login/Channel.h"
#include "client/login/LoginScreen.h"
#include "client/login/LoginSettings.h"
#include "client/login/Roles.h"
#include "client/login/ServerSelect.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "native/SocketEngine.h"
#include "native/UtilsForLua.h"

namespace client {
namespace {

constexpr const char* kTag = "login";
constexpr int kTitleFadeStep = 5;
constexpr int kCurtainFrames = 49;
constexpr float kCurtainTopStart = 639;
constexpr float kCurtainBottomStart = -49;

LoginConnectionRecord g_record;

struct ReplyWait {
    int timer = 0;
    std::vector<int> commands;
};
ReplyWait g_wait;

// The verdicts (1-4) of the login attempt under way. Only the first is acted on: a server
// that sends the verdict again would otherwise choose the role a second time.
int g_verdicts = 0;

// Binds a-b to the handler registered under its name, for the handlers whose work belongs to
// other subsystems but that must work before the world exists. A name nobody registered
// leaves the command unbound, with the dispatcher's registration-failure line.
void bindByName(int a, int b) {
    const std::string name = handlerName(make_cmd(a, b));
    bindMsg(a, b, findHandler(name), {name, "login"});
}

void cancelWait() {
    Timer_Delete(g_wait.timer);
    g_wait = {};
}

void onReplyTimeout() {
    const std::vector<int> commands = std::move(g_wait.commands);
    g_wait = {};
    engine::logWarn(kTag, "the server did not answer within ", loginSettings().replyTimeoutSeconds,
                    " s; the login is abandoned");
    for (int cmd : commands) LuaDirector::get_instance().unregister_msg(cmd);
    native::SocketEngine::getInstance().stop_service();
    Try_reconnect();
}

// The entry of the login screen's server choice, when the developer table has it.
std::optional<DevServerEntry> chosenDevServer() { return devServerEntry(loginServerChoice()); }

// Enters with the first role, or opens role creation; then the account's display settings.
void continueWithRoles(const netData::stUserLoginRet& ret) {
    if (ret.players_size() > 0) {
        PlayerEnterGame(ret.players(0).szname());
    } else {
        PushUI(UI_RoleCreate());
    }
    g_InitBasicSeting();
}

// The curtains close over the login screen, one pixel a frame, while its title fades.
void moveCurtains(engine::Node* root) {
    engine::Node* top = FindWidByTag(root, kLoginCurtainTopTag, kLoginLayout);
    engine::Node* bottom = FindWidByTag(root, kLoginCurtainBottomTag, kLoginLayout);
    const float scale = visibleSize.width / 960;
    for (engine::Node* curtain : {top, bottom}) {
        if (!curtain) continue;
        curtain->setScale(scale);
        ChangeAnchor(curtain, 0.5f, 0);
    }
    const engine::NodeHandle open(root);
    const engine::NodeHandle topHandle(top);
    const engine::NodeHandle bottomHandle(bottom);
    auto frame = std::make_shared<int>(0);
    Timer_Create(
        [open, topHandle, bottomHandle, frame]() -> bool {
            if (!open.alive() || getLoginMainNode() != open.get()) return false;
            const float moved = static_cast<float>((*frame)++);
            if (engine::Node* t = topHandle.get()) t->setPositionY(kCurtainTopStart - moved);
            if (engine::Node* b = bottomHandle.get()) b->setPositionY(kCurtainBottomStart + moved);
            return *frame < kCurtainFrames;
        },
        std::string("移动上下目幕布"));
}

void continueByPlatform(const netData::stUserLoginRet& ret) {
    const engine::TargetPlatform platform = engine::targetPlatform();
    const bool hasRole = ret.players_size() > 0;
    if (engine::isIOS(platform)) {
        ServerUI_setAllVisible(false);
        if (hasRole) {
            PlayerEnterGame(ret.players(0).szname());
        } else {
            engine::Node* root = getLoginMainNode();
            if (Game_SDK != "GGOD" && root) {
                UI_FadeOut(FindWidByTag(root, kLoginTitleTag, kLoginLayout), kTitleFadeStep);
            }
            PushUI(UI_RoleCreate());
        }
        g_InitBasicSeting();
        return;
    }
    if (platform == engine::TargetPlatform::Android) {
        ServerUI_setAllVisible(false);
        if (hasRole) {
            if (Game_SDK == "UC" && Game_BasePKG_Ver.value_or(0) >= 185) {
                SDK_setCreateRole(std::to_string(ret.players(0).posdeltime()));
            }
            PlayerEnterGame(ret.players(0).szname());
        } else {
            PushUI(UI_RoleCreate());
        }
        g_InitBasicSeting();
        return;
    }
    engine::Node* root = getLoginMainNode();
    engine::Node* title = root ? FindWidByTag(root, kLoginTitleTag, kLoginLayout) : nullptr;
    if (!root || !title) {
        continueWithRoles(ret);
        return;
    }
    if (engine::Node* box = FindWidByTag(root, kLoginAccountBoxTag, kLoginLayout)) {
        box->setVisible(false);
    }
    UI_FadeOut(title, kTitleFadeStep, [ret] { continueWithRoles(ret); });
    moveCurtains(root);
}

// A 1-4 arrived: the first of the attempt ends the reply wait, whatever its body.
void verdictArrived() {
    if (++g_verdicts == 1) loginReplyArrived();
}

bool repeatedVerdict() {
    if (g_verdicts <= 1) return false;
    engine::logWarn(kTag, "a repeated login verdict is ignored: the role is chosen once a login");
    return true;
}

// A verdict that does not parse: the login cannot go on, as refused (unless it is a repeat).
void onUnreadableVerdict() {
    if (!repeatedVerdict()) On_Net_Error();
}

// 1-4: the login server's verdict on the account login.
void onLoginRet(const netData::stUserLoginRet& ret) {
    if (repeatedVerdict()) return;
    if (ret.nerrorcode() != 0) {
        engine::logWarn(kTag, "login refused with code ", ret.nerrorcode());
        On_Net_Error();
        return;
    }
    Connected_Succ();
    Game_stUserReLoginGameSvr.loginsvr_id_type = ret.loginsvr_id_type();
    cclog("登入成功，角色数：", ret.players_size());
    continueByPlatform(ret);
}

// 1-11: the login token for the game server; every one replaces the one before.
void onUpdateToken(const netData::stUserUpdateToken& update) {
    ReLoginRecord& record = Game_stUserReLoginGameSvr;
    record.tokencheck = update.tokencheck();
    const netData::stLoginToken& t = update.logintoken();
    record.token = {t.createtime(),  t.updatetime(), t.tokencheck(), t.ip(),
                    t.loginsvr_id(), t.tmp(),        t.dwtmpid()};
}

// 1-2: the answer to the pre-login; its arrival alone starts the account login.
void onPreLoginRet() {
    const std::string& account = g_record.account;
    if (get_serverID() == 0) {
        const std::optional<DevServerEntry> entry = chosenDevServer();
        set_serverID(entry ? entry->Zoneid : 1);
    }
    const std::string check = loginCheckString(account);
    netData::stPhoneLogin login;
    login.set_szaccount(account);
    login.set_checkparam(check);
    login.set_szpassmd5str(native::UtilsForLua::get_instance().GetMd5StrByFixKey(check));
    login.set_szchannelid(loginChannelId());
    login.set_zoneidphp(get_serverID());
    login.set_szsubchannelid(Sub_Channel());
    login.set_szidfa(IOS_DEVICE_CODE);
    send_msg(make_cmd(1, 53), login);
    Game_stUserReLoginGameSvr.szAccount = account;
    Save_Local_Data(0, "account", account);
    Save_Local_Data(0, "ServerChoice", std::to_string(loginServerChoice()));
    // The first verdict's arrival ends the reply wait whatever its body; without a readable
    // verdict the login cannot go on: as refused.
    bindMsg(1, 4, TypedHandler(onLoginRet).before(verdictArrived).onBadBody(onUnreadableVerdict),
            {"onLoginRet", "login"});
    bindMsg(1, 11, onUpdateToken, {"onUpdateToken", "login"});
    bindByName(18, 28);
    bindByName(9, 52);
    awaitLoginReply({make_cmd(1, 4), make_cmd(1, 11)});
}

// The login server's connect answered: pre-login, or the reconnection's next step.
void connectAnswered(const std::string& ip, int port, bool connected) {
    setIpv6(ip);
    if (!connected) {
        engine::logWarn(kTag, "connect to the login server ", ip, ":", port, " failed");
        Try_reconnect();
        return;
    }
    netData::stUserPreLogin preLogin;
    preLogin.set_dwcheckcode(loginSecrets().clientCheckCode);
    preLogin.set_fclientver(0);
    send_msg(make_cmd(1, 1), preLogin);
    bindMsg(1, 2, onPreLoginRet, {"onPreLoginRet", "login"});
    bindByName(1, 51);
    bindByName(2, 214);
    bindByName(2, 215);
    bindByName(2, 96);
    bindByName(28, 64);
    awaitLoginReply({make_cmd(1, 2)});
}

}  // namespace

void Login_Game(std::optional<std::string> ip, std::optional<int> port,
                std::optional<std::string> account, std::optional<std::string> password) {
    const bool reconnection = GameScene_GetNowMapID() != 0 && !g_record.ip.empty();
    if (!reconnection) {
        const std::optional<DevServerEntry> entry = chosenDevServer();
        const std::string choice = std::to_string(loginServerChoice());
        g_record.ip = ip.value_or(entry ? entry->IP : loginSettings().lanTestPrefix + choice);
        g_record.port = port.value_or(entry ? entry->DK : loginSettings().localLoginPort);
        g_record.account = account.value_or(Get_NULL_MyCount());
        g_record.password = password.value_or("");
    }
    cancelWait();
    g_verdicts = 0;
    // A lost connection from now on goes to the reconnection.
    installReconnect();
    native::SocketEngine& socket = native::SocketEngine::getInstance();
    socket.stop_service();
    socket.start_service();
    // The connect waits on the socket's worker, so that frames go on (the reconnect spinner
    // turns) while a server that does not answer runs the time-out out; a later login or a
    // stop of the socket drops this attempt's answer.
    socket.connectAsync(g_record.ip, g_record.port,
                        [ip = g_record.ip, port = g_record.port](bool connected) {
                            connectAnswered(ip, port, connected);
                        });
}

const LoginConnectionRecord& loginConnectionRecord() { return g_record; }

std::string loginCheckString(const std::string& account) {
    const LoginSecrets& s = loginSecrets();
    return "api_key" + s.apiKey + "cm_flag" + "n" + "server_ids" + "1" + "timestamp" + s.checkTime +
           "user_id" + account;
}

int32_t loginChannelId() {
    int64_t id = 11;
    if (Game_SDK == "GGOD") id = 22;
    if (Game_SDK == "华为") id = 121;
    if (Game_SDK == "安智") id = 104;
    if (Game_SDK == "易接" && Game_SDK_Sub == "360") id = 101;
    if (Game_EX_CHANNEL) {
        if (const std::optional<std::string> ex = SDK_GetEX_CHANNEL()) {
            int64_t n = 0;
            if (readChannelNumber(*ex, n)) {
                id = n;
            } else {
                engine::logWarn(kTag, "the package's channel number does not read; kept ", id);
            }
        }
    }
    if (IOS_CHANNEL.isNumber()) id = IOS_CHANNEL.number;
    return static_cast<int32_t>(id);
}

void awaitLoginReply(std::vector<int> commands) {
    cancelWait();
    g_wait.commands = std::move(commands);
    g_wait.timer = Timer_Create([] { onReplyTimeout(); }, loginSettings().replyTimeoutSeconds, 0.0,
                                std::string("登入应答超时"));
}

void loginReplyArrived() { cancelWait(); }

bool loginReplyAwaited() { return g_wait.timer != 0; }

void resetLoginGame() {
    cancelWait();
    g_verdicts = 0;
    g_record = {};
}

}  // namespace client
