#include "client/login/LoginGame.h"

#include "about_login.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Parse.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/login/LoginScreen.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "native/SocketEngine.h"

namespace client {
namespace {

constexpr const char* kTag = "login";

LoginConnectionRecord g_record;

// Binds a-b to the handler registered under its name, for the handlers whose work belongs to
// other subsystems but that must work before the world exists. A name nobody registered
// leaves the command unbound, with the dispatcher's registration-failure line.
void bindByName(int a, int b) { CallbackMsg(a, b, findHandler(handlerName(make_cmd(a, b)))); }

// 1-4: the login server's verdict on the account login.
void onLoginRet(const MSG& message) {
    netData::stUserLoginRet ret;
    if (!parseBody(message, ret)) {
        // Without a readable verdict the login cannot go on: as refused.
        On_Net_Error();
        return;
    }
    if (ret.nerrorcode() != 0) {
        engine::logWarn(kTag, "login refused with code ", ret.nerrorcode());
        On_Net_Error();
        return;
    }
    Connected_Succ();
    // Choosing the first role and entering the game server belong to the role screens.
    if (ret.players_size() > 0) {
        cclog("登入成功，角色数：", ret.players_size());
    } else {
        cclog("登入成功，没有角色");
    }
}

// 1-2: the answer to the pre-login; its arrival alone starts the account login.
void onPreLoginRet(const MSG&) {
    netData::stPhoneLogin login;
    login.set_szaccount(g_record.account);
    login.set_szsubchannelid(Sub_Channel());
    send_msg(make_cmd(1, 53), login);
    engine::keyValueStore().setString("account", g_record.account);
    CallbackMsg(1, 4, onLoginRet);
    bindByName(18, 28);
    bindByName(9, 52);
}

}  // namespace

void Login_Game(std::optional<std::string> ip, std::optional<int> port,
                std::optional<std::string> account, std::optional<std::string> password) {
    if (g_record.ip.empty()) {
        g_record.ip = ip.value_or("");
        g_record.port = port.value_or(0);
        g_record.account = account.value_or("");
        g_record.password = password.value_or("");
    }
    native::SocketEngine& socket = native::SocketEngine::getInstance();
    socket.stop_service();
    socket.start_service();
    const bool connected = !g_record.ip.empty() && socket.connect(g_record.ip, g_record.port);
    setIpv6(g_record.ip);
    if (!connected) {
        engine::logWarn(kTag, "connect to the login server ", g_record.ip, ":", g_record.port,
                        " failed");
        Try_reconnect();
        return;
    }
    netData::stUserPreLogin preLogin;
    preLogin.set_dwcheckcode(kClientCheckCode);
    preLogin.set_fclientver(0);
    send_msg(make_cmd(1, 1), preLogin);
    CallbackMsg(1, 2, onPreLoginRet);
    bindByName(1, 51);
    bindByName(2, 214);
    bindByName(2, 215);
    bindByName(2, 96);
    bindByName(28, 64);
}

const LoginConnectionRecord& loginConnectionRecord() { return g_record; }

void resetLoginGame() { g_record = {}; }

}  // namespace client
