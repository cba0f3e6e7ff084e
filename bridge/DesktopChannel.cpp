/*
 * Turns one channel name into a set of scripted phone answers. playChannel looks the name up in a
 * table of functions, and the function it finds stores answers with setAnswer; nothing reaches the
 * client until the client makes one of those calls. Small helpers cover the recurring shapes:
 * plain success, an account sent through SDK_CALLBACK, and a JSON login sent to
 * loginCheck_Andorid. Account values are copied into the answers when they are set, so a changed
 * account needs another playChannel. To switch channels without keeping the first one's other
 * methods, clear the phone's answers in between.
 */
#include "bridge/DesktopChannel.h"

#include <map>
#include <nlohmann/json.hpp>

#include "bridge/PhoneBridge.h"
#include "engine/core/Log.h"

namespace bridge {
namespace {

constexpr const char* kTag = "phone";
constexpr const char* kAppController = "AppController";
constexpr const char* kGGodController = "GGodSdkController";
constexpr const char* kAdapter = "com/snowfish/cn/ganga/base/SFLuaAdaper";
constexpr const char* kLengJingJiuDu = "209";

// Builds a flat object in which each value is a JSON string, so {"Login", "true"} gives
// "Login":"true" and not a boolean. dump throws if a value is not valid UTF-8.
std::string json(const std::map<std::string, std::string>& members) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : members) out[name] = value;
    return out.dump();
}

// The empty braces make a default Answer: success, code 0, an empty value and nothing sent back. A
// method left out of the list fails with kMethodNotFound, since its class is known by then.
void accept(const char* className, std::initializer_list<const char*> methods) {
    for (const char* m : methods) phone().setAnswer(className, m, {});
}

void app(std::initializer_list<const char*> methods) { accept(kAndroidAppClass, methods); }

// A login whose account comes back as the application's channel code.
void setAccountOn(const char* method, const DesktopAccount& a) {
    Answer answer;
    // With the default account the client function receives "set_account:desktop01". The login
    // call itself has already returned success by then.
    answer.clientCalls = {{"SDK_CALLBACK", "set_account:" + a.user}};
    phone().setAnswer(kAndroidAppClass, method, answer);
}

// A login that the client verifies with the service host.
void loginCheckOn(const char* method, const std::map<std::string, std::string>& login) {
    Answer answer;
    answer.clientCalls = {{"loginCheck_Andorid", json(login)}};
    phone().setAnswer(kAndroidAppClass, method, answer);
}

// These answers are stored under kNativeFunctions, where callNativeFunction looks; an answer
// stored under the application class would not be found by it.
void uc(const DesktopAccount& a) {
    auto native = [](const char* fn, std::vector<ClientCall> calls) {
        Answer answer;
        answer.clientCalls = std::move(calls);
        phone().setAnswer(kNativeFunctions, fn, answer);
    };
    native("g_jni_getInitVar", {{"g_UC_SDK_INIT_RES", "1"}});
    native("g_RUN_UC_LOGIN_UI", {});
    // The login UI answer above sends nothing back, so the account reaches the client only when it
    // asks for it with this function.
    native("g_jni_getAccountID", {{"storageCallBack", a.user}});
    native("g_jni_exitUc", {});
    native("g_jni_getExitStatus", {{"g_jni_exitStatusCallBack", "1"}});
    native("g_jni_setSerId", {});
    native("g_jni_submitExtendData", {});
    // Unlike the functions above, this one is answered as a static method of the application
    // class.
    app({"setsubmitCTime"});
}

void yijie(const DesktopAccount& a) {
    Answer init;
    init.callbackText = json({{"tag", "success"}});
    phone().setAnswer(kAdapter, "setInitListener", init);
    // Registering only succeeds here; the phone remembers the handle passed in, and the login
    // answer below uses it.
    phone().setAnswer(kAdapter, "setLoginListener", {});
    Answer login;
    // The first member names the registering method, not the method being answered. The client
    // must have called setLoginListener with a handle before login; otherwise the text is dropped
    // with a warning, although login still returns success.
    login.listenerTexts = {{"setLoginListener", json({{"result", "success"},
                                                      {"productCode", a.productCode},
                                                      {"channelId", a.channelId},
                                                      {"channelUserId", a.user},
                                                      {"token", a.token}})}};
    phone().setAnswer(kAdapter, "login", login);
    Answer exit;
    // This text goes to a handle carried by the exit call itself, so an exit call without one gets
    // only the success result. The pay answer works the same way.
    exit.callbackText = json({{"result", "exit"}});
    phone().setAnswer(kAdapter, "exit", exit);
    Answer pay;
    pay.callbackText = json({{"result", "success"}});
    phone().setAnswer(kAdapter, "pay", pay);
    accept(kAdapter, {"setRoleData", "setDataString"});
    // The same channel on iOS logs in through the application controller.
    Answer iosLogin;
    // A record answers only calls made through callStaticMethod with a callback. Here "info" holds
    // the word "success" and the user travels in "channelUserId", whereas ggod puts the user in
    // "info".
    iosLogin.callbackRecord = Record{{"info", "success"},
                                     {"channel", a.iosChannel},
                                     {"productCode", a.productCode},
                                     {"channelId", a.channelId},
                                     {"channelUserId", a.user},
                                     {"token", a.token},
                                     {"idfa", a.idfa}};
    phone().setAnswer(kAppController, "gameLogin", iosLogin);
    accept(kAppController, {"gamePay", "setUserInfo", "lengJingLogout", "exitGame"});
}

void anzhi(const DesktopAccount& a) {
    app({"SDK_INIT", "SDK_Pay", "SDK_SendData"});
    setAccountOn("SDK_LOGIN", a);
    Answer exit;
    // Exit uses the same client function as login, so only the text tells "ANZHI_EXIT_ACCOUNT"
    // from "set_account:" and a user.
    exit.clientCalls = {{"SDK_CALLBACK", "ANZHI_EXIT_ACCOUNT"}};
    phone().setAnswer(kAndroidAppClass, "SDK_GetReadyExit", exit);
}

void channel39(const DesktopAccount& a) {
    app({"SDK_INIT", "SDK_UserEnterGame", "SDK_CreateRole", "SDK_EnterGameWorld", "SDK_SendData",
         "SDK_LVLUP", "SDK_EXITGAME", "SDK_Pay"});
    setAccountOn("SDK_LOGIN", a);
}

void huawei(const DesktopAccount& a) {
    // Each number is a separate method, so a call such as SDK_Pay_60 would fail with
    // kMethodNotFound.
    app({"SDK_SendData", "SDK_Pay_6", "SDK_Pay_30", "SDK_Pay_98", "SDK_Pay_198", "SDK_Pay_328",
         "SDK_Pay_648"});
    // The SDK logs the player in by itself once it has started.
    setAccountOn("SDK_INIT", a);
    // A client that calls both SDK_INIT and SDK_LOGIN receives the account twice.
    setAccountOn("SDK_LOGIN", a);
}

void zhengyou(const DesktopAccount& a) {
    app({"ZY_Pay"});
    setAccountOn("ZY_Login", a);
}

void jiudu(const DesktopAccount& a) {
    app({"JD_Exit_Android", "JD_Pay_Android"});
    // The general account fields are reused under this channel's keys: the defaults give cpId
    // "desktop", PlayerId "desktop01" and gameId "1".
    loginCheckOn("JD_Login_Android",
                 {{"cpId", a.productCode}, {"PlayerId", a.user}, {"gameId", a.channelId}});
}

void mumayi(const DesktopAccount& a) {
    app({"SDK_SetUser_Name", "SDK_SetUser_Level", "SDK_SetUser_Area", "JD_Pay_Android"});
    loginCheckOn("SDK_LOGIN_MMY",
                 {{"uname", a.user}, {"uid", a.user}, {"token", a.token}, {"session", a.token}});
}

void tencent(const DesktopAccount& a) {
    const std::map<std::string, std::string> login = {
        {"Login", "true"}, {"openid", a.user}, {"access_token", a.token}, {"pay_token", a.token}};
    auto with = [&login](std::map<std::string, std::string> extra) {
        // insert keeps keys that are already present, so the values in extra win. Tencent_Pay
        // therefore keeps its own "Login" of "false" while the QQ and WX logins take "true" from
        // login; merging the other way round would turn the payment into a login.
        extra.insert(login.begin(), login.end());
        return extra;
    };
    loginCheckOn("SDK_LOGIN_QQ", with({{"fun", "qq"}}));
    loginCheckOn("SDK_LOGIN_WX", with({{"fun", "wx"}}));
    // A finished payment comes back as a payment answer for the service host to credit.
    loginCheckOn("Tencent_Pay", with({{"Login", "false"},
                                      {"fun", "pay"},
                                      {"pf", "desktop"},
                                      {"pfkey", a.token},
                                      {"zoneid", "1"},
                                      {"amt", "0"},
                                      {"accout_type", "common"}}));
}

void ggod(const DesktopAccount& a) {
    Answer login;
    login.callbackRecord = Record{{"info", a.user}, {"idfa", a.idfa}, {"channel", a.iosChannel}};
    phone().setAnswer(kAppController, "gameLogin", login);
    accept(kAppController, {"setUserInfo", "lengJingLogout", "exitGame"});
    // This is a second class, and without answers of its own its calls would fail with
    // kClassNotFound.
    accept(kGGodController,
           {"GGodCreate", "GGodActive", "GGodLevel", "TalkingDataAppCpa_onCreateRole"});
}

void lengjing(const DesktopAccount& a) {
    Record answer{{"info", "success"}, {"channel", a.iosChannel}};
    // The default iosChannel "209" takes this branch and yields a record without a token; "210",
    // for example, takes the other and carries the token and uid.
    if (a.iosChannel == kLengJingJiuDu) {
        answer.insert({{"cpId", a.productCode}, {"PlayerId", a.user}, {"gameId", a.channelId}});
    } else {
        answer.insert({{"username", a.user},
                       {"uid", a.user},
                       {"channelUid", a.user},
                       {"token", a.token},
                       {"productCode", a.productCode},
                       {"channelLabel", "desktop"},
                       {"channelCode", a.channelId}});
    }
    Answer login;
    login.callbackRecord = answer;
    phone().setAnswer(kAppController, "lengJingLogin", login);
    accept(kAppController, {"lengJingCreateRole", "lengJingActive", "lengJingLevelUp",
                            "lengJingLogout", "setUserInfo", "exitGame"});
}

using Player = void (*)(const DesktopAccount&);

const std::map<std::string, Player>& players() {
    // Built on first use, so it does not depend on the initialization order of other statics. The
    // first entry adds nothing, leaving just the two answers that playChannel sets for each
    // channel.
    static const std::map<std::string, Player> p = {
        {"无", [](const DesktopAccount&) {}},
        {"UC", uc},
        {"易接", yijie},
        {"安智", anzhi},
        {"39", channel39},
        {"华为", huawei},
        {"征游", zhengyou},
        {"九度", jiudu},
        {"木蚂蚁", mumayi},
        {"腾讯", tencent},
        {"GGOD", ggod},
        {"LJ", lengjing},
    };
    return p;
}

}  // namespace

const std::vector<std::string>& desktopChannels() {
    // Derived from the table, so a channel added there appears here too. The order is the map's
    // byte order, not the order written above: "39", "GGOD", "LJ", "UC", then the Chinese names.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, play] : players()) out.push_back(name);
        return out;
    }();
    return names;
}

bool playChannel(const std::string& channel, const DesktopAccount& account) {
    auto it = players().find(channel);
    // An unknown name returns before any setAnswer, so the phone keeps the answers it had.
    if (it == players().end()) {
        engine::logError(kTag, "the desktop channel cannot play \"", channel, "\"");
        return false;
    }
    // Every Android build can restart and read its package metadata.
    app({"restartGame"});
    Answer info;
    // The text is the call's direct return value, so the client has it at once, without waiting
    // for the main queue.
    info.result = CallResult{true, 0, account.infoEx};
    phone().setAnswer(kAndroidAppClass, "getInfoEx", info);
    // Runs after the common answers, so a channel could replace them with its own.
    it->second(account);
    return true;
}

}  // namespace bridge
