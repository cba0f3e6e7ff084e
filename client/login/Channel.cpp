/*
 * Turns the game's login, role and exit events into calls on the channel named by Game_SDK, and
 * the channel's answers back into game actions. Loading the module decides whether an aggregator
 * object exists and registers the entries and client functions; it has to happen before Init_SDK
 * can set the aggregator's listeners. The operations then pick a branch by channel name and
 * platform and send what SDK_NEED_INFO_DATA holds at that moment, so the role data must be written
 * before a report is made. Answers come in later through SDK_CALLBACK and the aggregator's
 * listeners.
 */
#include "client/login/Channel.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "client/frame/BuildConfig.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/login/Aggregator.h"
#include "client/login/ChannelVerify.h"
#include "client/login/QQWeChat.h"
#include "client/login/ServerSelect.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/text/Utf8.h"
#include "native/GameDirector.h"

namespace client {
namespace {

constexpr const char* kTag = "channel";
constexpr const char* kAppController = "AppController";
constexpr const char* kGGodController = "GGodSdkController";
// The system message that shows a failed call into the application class.
constexpr int kCallFailedMsg = 54003;
constexpr double kReportDelay = 0.2;
constexpr double kAnzhiExitDelay = 2;
constexpr int64_t kHuaweiRestartSeconds = 3;
constexpr const char* kNoChannelNumber = "100";

// Module state behind state(). The aggregator object is owned here and lent out as a plain pointer
// by Get_yijie; loading the module replaces it but leaves roleReported as it was, while
// resetChannelBridge clears both.
struct State {
    std::unique_ptr<YijieInterface> yijie;
    bool roleReported = false;  // the Android role report of this run was made
};

State& state() {
    static State s;
    return s;
}

bool android() { return engine::targetPlatform() == engine::TargetPlatform::Android; }

void callFailed(const std::string& text) { pushMsg(kCallFailedMsg, text); }

void logFailure(const char* method, const BridgeResult& r) {
    if (!r.ok) engine::logWarn(kTag, method, " failed: code ", r.code);
}

AndroidArg text(const std::string& value) { return AndroidArg::text(value); }
const std::string& zone() { return SDK_NEED_INFO_DATA.zoneId; }

// The eight role-data fields as texts, in the order of the JSON.
std::vector<std::pair<std::string, std::string>> roleFields() {
    // Three users rely on this order: GetSDKDATA_JSON writes it out, SendSDKDATA_ALL passes the
    // values by position without names, and SendSDKDATA_IOS_Yijie takes fields until it meets
    // "balance". Moving or inserting a field can change what they send.
    const SdkNeedInfoData& d = SDK_NEED_INFO_DATA;
    return {{"roleId", std::to_string(d.roleId)},
            {"roleName", d.roleName},
            {"roleLevel", std::to_string(d.roleLevel)},
            {"zoneId", d.zoneId},
            {"zoneName", d.zoneName},
            {"balance", std::to_string(d.balance)},
            {"vip", std::to_string(d.vip)},
            {"partyName", d.partyName}};
}

// An iOS call whose answer does nothing.
void ios(const char* className, const char* method, BridgeRecord values) {
    g_luaoc_instance().callStaticMethod(className, method,
                                        {std::move(values), [](const BridgeRecord&) {}});
}

// The LJ reports: the call's id and the eight role-data fields.
void lengJing(const char* method, const char* id) {
    BridgeRecord values{{"id", id}};
    for (auto& [name, value] : roleFields()) values[name] = value;
    ios(kAppController, method, std::move(values));
}

// The GGOD reports name the chosen server and the account.
BridgeRecord ggodUser() {
    return {{"server", std::to_string(getServerListInfo().id)}, {"user", getAccout()}};
}

void setRoleDataOfAggregator() {
    if (const YijieInterface* yijie = Get_yijie()) {
        const SdkNeedInfoData& d = SDK_NEED_INFO_DATA;
        yijie->setRoleData(std::to_string(d.roleId), d.roleName, std::to_string(d.roleLevel),
                           d.zoneId, d.zoneName);
    }
}

// The UC report: level, the main role's name, the server's name, the user id, the zone id.
void submitUcData() {
    // The main role may not exist yet; the report then goes out with an empty name. The server
    // name and user id come from the re-login record, the level and zone id from the role data.
    const Actor_Data* main = Player_GetPlayers();
    g_jni_submitExtendData(std::to_string(SDK_NEED_INFO_DATA.roleLevel),
                           main ? main->Name : std::string(), Game_stUserReLoginGameSvr.ZoneName,
                           std::to_string(Game_stUserReLoginGameSvr.dwUserOnlyId), zone());
}

// Runs the report once after kReportDelay; the false result ends the timer. The reports passed in
// read SDK_NEED_INFO_DATA when they run, so values written during the 0.2 s wait are included.
void afterReportDelay(std::function<void()> report, const char* comment) {
    Timer_Create(
        [report = std::move(report)] {
            report();
            return false;
        },
        kReportDelay, 0, std::string(comment));
}

// The application's login method of a channel, or null.
const char* loginMethod(const std::string& sdk) {
    // SDK_ReLogin handles 易接 and 腾讯 before it asks here. The result points to a string literal, so
    // it needs no owner; null makes SDK_ReLogin return without a call or a message.
    if (sdk == "安智" || sdk == "39" || sdk == "华为") return "SDK_LOGIN";
    if (sdk == "征游") return "ZY_Login";
    if (sdk == "九度") return "JD_Login_Android";
    if (sdk == "木蚂蚁") return "SDK_LOGIN_MMY";
    return nullptr;
}

void bindBackKey() {
    native::GameScene* scene = native::GameDirector::getInstance().get_game_scene();
    if (!scene) {
        engine::logError(kTag, "no game scene; the back key is not bound");
        return;
    }
    engine::input().addKeyListener(scene, key_return);
}

}  // namespace

SdkNeedInfoData SDK_NEED_INFO_DATA;

std::string GetSDKDATA_JSON() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [name, value] : roleFields()) out[name] = value;
    // Names and texts are UTF-8; anything else is replaced rather than failing the report.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

BridgeResult callJavaStatic(const std::string& className, const std::string& methodName,
                            const std::vector<AndroidArg>& args) {
    // Starts true only for the application class and stays true while the arguments are texts, so
    // a call without arguments also takes the frame's path. One int or callback is enough to
    // select the typed form, because the plain strings in values do not carry the argument's kind.
    bool texts = className == bridge::kAndroidAppClass;
    std::vector<std::string> values;
    for (const AndroidArg& a : args) {
        texts = texts && a.kind == AndroidArg::Kind::Text;
        values.push_back(a.value);
    }
    if (texts) return callAndroidStaticMethod(methodName, values);
    return bridge::phone().callJavaStaticMethod(className, methodName, args);
}

BridgeResult callAndroidApp(const std::string& methodName, const std::vector<AndroidArg>& args) {
    return callJavaStatic(bridge::kAndroidAppClass, methodName, args);
}

std::optional<BridgeRecord> decodeChannelJson(const std::string& json, const char* what) {
    // With exceptions off, a malformed text gives a discarded value, which is not an object, so
    // bad syntax and a wrong top-level type end in the same log line.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        engine::logWarn(kTag, what, ": the answer (", json.size(), " bytes) is not a JSON object");
        return std::nullopt;
    }
    BridgeRecord out;
    for (const auto& [name, value] : doc.items()) {
        // Strings are tested first because dump() would keep their quotes.
        // {"a":"x","b":5,"c":true,"d":null} gives a = x, b = 5 and c = true; d is dropped, so
        // callers see a null as a missing member.
        if (value.is_string()) {
            out[name] = value.get<std::string>();
        } else if (value.is_primitive() && !value.is_null()) {
            out[name] = value.dump();
        }
    }
    return out;
}

void Init_SDK() {
    const std::string& sdk = Game_SDK;
    if (sdk == "易接") {
        if (const YijieInterface* yijie = Get_yijie()) {
            yijie->setSDKInitListener(sdkInitCallbackFunc);
            yijie->setLoginListener(loginCallback);
        }
    }
    bindBackKey();
    if (sdk == "安智" || sdk == "华为" || sdk == "39") {
        logFailure("SDK_INIT", callAndroidApp("SDK_INIT"));
    }
}

void SDK_ReLogin() {
    const std::string& sdk = Game_SDK;
    if (sdk == "易接") {
        if (const YijieInterface* yijie = Get_yijie()) yijie->login("login");
        return;
    }
    if (sdk == "腾讯") {
        PushUI(UI_TencentLogin());
        return;
    }
    const char* method = loginMethod(sdk);
    if (!method) return;
    const BridgeResult r = callAndroidApp(method);
    if (r.ok) return;
    logFailure(method, r);
    // 安智 and 39 show a message that names the method, 木蚂蚁 leaves it at the log line above, and the
    // other channels show the bare code.
    if (sdk == "安智" || sdk == "39") {
        callFailed("调用SDK_LOGIN失败：" + std::to_string(r.code));
    } else if (sdk != "木蚂蚁") {
        callFailed(std::to_string(r.code));
    }
}

void SDK_CALLBACK(const std::string& code) {
    if (code == "fobiden_exitbtn" || code == "allow_exitbtn" || code == "HUAWEI_LOGIN_ERROR") {
        return;
    }
    if (code == "HUAWEI_EXIT_ACCOUNT") {
        // The timer goes on while its function returns true. Both times are whole seconds: noted
        // at 100, it still waits at 102 and restarts at 103. As fractions are not counted, the
        // real wait can be little more than two seconds.
        const int64_t noted = engine::clock().epochSeconds();
        Timer_Create(
            [noted] {
                if (engine::clock().epochSeconds() - noted < kHuaweiRestartSeconds) return true;
                restartGame();
                return false;
            },
            std::string("华为切换账号重启"));
        return;
    }
    if (code == "ANZHI_EXIT_ACCOUNT") {
        Timer_Create(
            [] {
                endGame();
                return false;
            },
            kAnzhiExitDelay, 0, std::string("安智退出账号"));
        return;
    }
    // Exactly two pieces are needed: "set_account:abc" sets the account abc, while a text that
    // splits into more or fewer pieces is ignored. The account is set before the server controls
    // appear.
    const std::vector<std::string> pieces = Split(code, ":");
    if (pieces.size() == 2 && pieces[0] == "set_account") {
        setAccout(pieces[1]);
        setServerUiVisible(true);
    }
}

std::optional<std::string> SDK_GetEX_CHANNEL() {
    // nullopt means that the question does not apply to this build or platform; a failed or empty
    // answer on Android gives "100" instead, so callers can tell the two apart.
    if (!Game_EX_CHANNEL || !android()) return std::nullopt;
    const BridgeResult r = callAndroidApp("getInfoEx");
    if (!r.ok || r.value.empty()) {
        engine::logWarn(kTag, "getInfoEx gave no channel text (code ", r.code, "); channel ",
                        kNoChannelNumber);
        return kNoChannelNumber;
    }
    // Splitting by UTF-8 character removes the whole first character even when it takes several
    // bytes; "a205" gives "205". A text of one character gives an empty string, which is still a
    // value and not nullopt.
    const std::vector<std::string> chars = engine::utf8::split(r.value);
    std::string rest;
    for (size_t i = 1; i < chars.size(); ++i) rest += chars[i];
    return rest;
}

void SDK_UserEnterGame() {
    if (Game_SDK != "39") return;
    logFailure("SDK_UserEnterGame", callAndroidApp("SDK_UserEnterGame", {text(zone())}));
}

void SDK_setCreateRole(std::optional<std::string> creationTime) {
    const engine::TargetPlatform platform = engine::targetPlatform();
    if (platform == engine::TargetPlatform::Windows) return;
    const std::string& sdk = Game_SDK;
    const bool onIos = engine::isIOS(platform);
    if (sdk == "39") {
        logFailure("SDK_CreateRole", callAndroidApp("SDK_CreateRole", {text(zone())}));
    } else if (sdk == "易接" && onIos) {
        // The iOS branch has to come before the plain 易接 one: there is no aggregator object on
        // iOS, so the later branch would send nothing.
        SendSDKDATA_IOS_Yijie();
    } else if (sdk == "易接") {
        if (const YijieInterface* yijie = Get_yijie()) {
            yijie->setDataString("createrole", GetSDKDATA_JSON());
        }
    } else if (sdk == "UC" && platform == engine::TargetPlatform::Android) {
        // The role list reports the creation time; a report without one has nothing to say.
        if (!creationTime) return;
        logFailure("setsubmitCTime", callAndroidApp("setsubmitCTime", {text(*creationTime)}));
    } else if (sdk == "GGOD" && onIos) {
        ios(kGGodController, "GGodCreate", ggodUser());
    } else if (sdk == "LJ" && onIos) {
        lengJing("lengJingCreateRole", "createRole");
    }
}

void SDK_EnterGameWorld() {
    if (Game_SDK != "39") return;
    logFailure("SDK_EnterGameWorld", callAndroidApp("SDK_EnterGameWorld", {text(zone())}));
}

void SendSDKDATA_ALL() {
    if (Game_SDK == "易接") {
        setRoleDataOfAggregator();
        return;
    }
    std::vector<AndroidArg> args;
    for (auto& [name, value] : roleFields()) args.push_back(text(value));
    const BridgeResult r = callAndroidApp("SDK_SendData", args);
    if (r.ok) return;
    logFailure("SDK_SendData", r);
    callFailed("SDK_SendData调用失败：" + std::to_string(r.code));
}

void SDK_RoleReport() {
    const engine::TargetPlatform platform = engine::targetPlatform();
    const std::string& sdk = Game_SDK;
    if (platform == engine::TargetPlatform::Android) {
        if (state().roleReported) return;
        // Set when the report is scheduled, not when it is sent, so a second call within the 0.2 s
        // delay adds no second timer. It is also set for Android channels that have no branch
        // below.
        state().roleReported = true;
        if (sdk == "UC") {
            submitUcData();
        } else if (sdk == "易接") {
            afterReportDelay(setRoleDataOfAggregator, "易接角色上报");
        } else if (sdk == "华为" || sdk == "安智" || sdk == "39") {
            afterReportDelay(SendSDKDATA_ALL, "渠道角色上报");
        }
        return;
    }
    if (!engine::isIOS(platform)) return;
    if (sdk == "GGOD") {
        ios(kGGodController, "GGodActive", ggodUser());
    } else if (sdk == "LJ") {
        lengJing("lengJingActive", "enterServer");
    }
    ios(kAppController, "setUserInfo", {{"user", SDK_NEED_INFO_DATA.roleName}});
}

void SDK_setLvlUp() {
    const engine::TargetPlatform platform = engine::targetPlatform();
    const std::string& sdk = Game_SDK;
    const bool onIos = engine::isIOS(platform);
    const std::string level = std::to_string(SDK_NEED_INFO_DATA.roleLevel);
    if (sdk == "39") {
        logFailure("SDK_LVLUP", callAndroidApp("SDK_LVLUP", {text(zone()), text(level)}));
    } else if (sdk == "易接" && onIos) {
        SendSDKDATA_IOS_Yijie();
    } else if (sdk == "易接") {
        if (const YijieInterface* yijie = Get_yijie()) {
            yijie->setDataString("levelup", GetSDKDATA_JSON());
        }
    } else if (sdk == "UC" && platform == engine::TargetPlatform::Android) {
        // The same report as in SDK_RoleReport, but not held back by roleReported, so it goes out
        // at every call.
        submitUcData();
    } else if (sdk == "GGOD" && onIos) {
        BridgeRecord values = ggodUser();
        values["level"] = level;
        ios(kGGodController, "GGodLevel", std::move(values));
    } else if (sdk == "LJ" && onIos) {
        lengJing("lengJingLevelUp", "levelUp");
    }
}

void Game_SDK_EXIT() {
    // Starts as success so that channels without a call here, and the aggregator, whose exit
    // returns nothing, log no failure. The aggregator's answer arrives later in exitCallback.
    BridgeResult result{true, 0};
    if (Game_SDK == "易接" && android()) {
        if (const YijieInterface* yijie = Get_yijie()) yijie->exit(exitCallback);
    } else if (Game_SDK == "39") {
        result = callAndroidApp("SDK_EXITGAME", {text(zone())});
    } else if (Game_SDK == "九度") {
        result = callAndroidApp("JD_Exit_Android");
    }
    if (!result.ok) engine::logWarn(kTag, "设置退出游戏错误");
}

void MuMaYi_Exit(const std::string&) { endGame(); }

// A borrowed pointer: loading the module again or resetChannelBridge destroys the object. The
// callers here ask for it at each use, test it for null and do not keep it.
const YijieInterface* Get_yijie() { return state().yijie.get(); }

void SendSDKDATA_IOS_Yijie() {
    BridgeRecord values;
    for (auto& [name, value] : roleFields()) {
        if (name == "balance") break;
        values[name] = value;
    }
    ios(kAppController, "gamePay", std::move(values));
}

void key_return(int keyCode) {
    if (keyCode != engine::kKeyBack) return;
    if (Game_SDK == "易接" && android()) {
        if (const YijieInterface* yijie = Get_yijie()) yijie->exit(exitCallback);
    } else if (Game_SDK == "安智") {
        const BridgeResult r = callAndroidApp("SDK_GetReadyExit");
        if (r.ok) return;
        logFailure("SDK_GetReadyExit", r);
        callFailed("SDK_GetReadyExit失败：" + std::to_string(r.code));
    }
}

// Only an object whose tag is exactly "fail" ends the game; an unreadable answer, a missing tag or
// any other value leaves it running.
void sdkInitCallbackFunc(const std::string& json) {
    const std::optional<BridgeRecord> answer = decodeChannelJson(json, "aggregator init");
    if (!answer) return;
    auto tag = answer->find("tag");
    if (tag != answer->end() && tag->second == "fail") {
        engine::logWarn(kTag, "the aggregator failed to start; leaving the game");
        endGame();
    }
}

void exitCallback(const std::string& json) {
    const std::optional<BridgeRecord> answer = decodeChannelJson(json, "aggregator exit");
    if (!answer) return;
    auto result = answer->find("result");
    if (result != answer->end() && result->second == "exit") endGame();
}

void endGame() { engine::Director::instance().end(); }

void restartGame() {
    // The application is asked first, because endGame leaves the running scene and so ends the
    // application. A failed call is only logged, and the game ends all the same.
    logFailure("restartGame", callAndroidApp("restartGame"));
    endGame();
}

void loadChannelBridgeModule() {
    // Dropped first so that loading again after Game_SDK has changed leaves no object of the
    // earlier channel.
    state().yijie.reset();
    if (Game_SDK == "易接" && android()) state().yijie = std::make_unique<YijieInterface>();
    registerRegistrar(kUcLoginEntry, g_RUN_UC_LOGIN_UI);
    registerRegistrar(kUcAccountPollEntry, [] { g_JNI_SDK_MANAGER.getAccountIdAndSerList(); });
    // The pointer is fetched when the entry runs, not captured at load, so the entry never holds
    // an object that a later load has destroyed; without an object it does nothing.
    registerRegistrar(kYiJieLoginEntry, [] {
        if (const YijieInterface* yijie = Get_yijie()) yijie->login("login");
    });
    registerRegistrar(kReLoginEntry, SDK_ReLogin);
    registerRegistrar(kInitSdkEntry, Init_SDK);
    bridge::Phone& phone = bridge::phone();
    // The phone finds the functions by these names, so they must match its spelling exactly,
    // "loginCheck_Andorid" included.
    phone.defineClientFunction("SDK_CALLBACK", SDK_CALLBACK);
    phone.defineClientFunction("loginCheck_Andorid", loginCheck_Andorid);
    phone.defineClientFunction("MuMaYi_Exit", MuMaYi_Exit);
}

void defineChannelModules() {
    ModuleDefiner definer("login");
    defineModule(kJniSdkManagerModule, loadJniSdkManagerModule);
    defineModule(kYijieInterfaceModule, [] {});
    defineModule(kChannelBridgeModule, [] {
        // The account-poll entry uses g_JNI_SDK_MANAGER, so the UC manager loads before the
        // entries are registered. If either module fails, the throw comes before any entry or
        // client function is set.
        if (!require(kJniSdkManagerModule) || !require(kYijieInterfaceModule)) {
            throw engine::ScriptError(std::string(kChannelBridgeModule) +
                                      ": the UC manager or the aggregator did not load");
        }
        loadChannelBridgeModule();
    });
}

void resetChannelBridge() {
    SDK_NEED_INFO_DATA = SdkNeedInfoData{};
    state() = State{};
}

}  // namespace client
