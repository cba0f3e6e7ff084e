// The channel bridge: the one module through which the client speaks to the SDK of the
// distribution channel the build was made for. It starts the channel SDK and its login,
// receives the channel's answers, keeps the role data that the SDKs ask for, reports the role
// events (account activated, role created, world entered, role report, level change) and
// leaves or restarts the game when the channel asks for it.
//
// Every operation compares Game_SDK with the exact channel names it serves and does nothing
// for a channel it does not name. The phone side is the phone bridge (bridge/PhoneBridge.h):
// static calls into the Android application class or the iOS application controller, and the
// phone's calls back into the client by global function name (SDK_CALLBACK, MuMaYi_Exit, ...),
// which this module defines for the phone when it loads.
//
// Ending the game is leaving the running scene, which ends the application; restarting the
// game is the application class's restartGame, then ending the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/PhoneBridge.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/PlatformBridge.h"

namespace client {

class YijieInterface;

// The module of the channel bridge in the module registry.
inline constexpr const char* kChannelBridgeModule = "src/AboutSDK";

// The zone name the channel SDKs are given before a server is chosen.
inline constexpr const char* kPlaceholderZoneName = "未选区服";

// The role data handed to the channel SDKs: one record for the whole run, written only at the
// moments its writers name (game entry, the main role's values, entering a server, role
// creation), so a report made before game entry carries the start values.
struct SdkNeedInfoData {
    int64_t roleId = 1;                 // the account's user id dwUserOnlyId
    std::string roleName = "玩家类型";  // the chosen role's name (UTF-8)
    int roleLevel = 1;
    std::string zoneId = "1";  // the chosen server's id as text (Android)
    std::string zoneName = kPlaceholderZoneName;
    int64_t balance = 0;  // ingots (yuanbao) held
    int vip = 1;
    std::string partyName = "无帮派";  // the clan name
    bool isCreat = false;              // a role was created in this run; never set back
};
extern SdkNeedInfoData SDK_NEED_INFO_DATA;

// The role data as one JSON object of eight text members, in this order: "roleId",
// "roleName", "roleLevel", "zoneId", "zoneName", "balance", "vip", "partyName".
std::string GetSDKDATA_JSON();

// One argument of a call into an Android class: a text, a 32-bit int or a callback handle.
using AndroidArg = bridge::JavaArg;
// Calls a static method of an Android class. Calls of the application class whose arguments
// are all texts go through the frame's Android call (callAndroidStaticMethod); calls with
// numbers or callbacks, or into another class, take the typed form of the phone bridge.
BridgeResult callJavaStatic(const std::string& className, const std::string& methodName,
                            const std::vector<AndroidArg>& args = {});
// The same into the Android application class.
BridgeResult callAndroidApp(const std::string& methodName,
                            const std::vector<AndroidArg>& args = {});

// A JSON text of the phone as a record of named texts (numbers and booleans by their JSON
// text; nested values are left out). Nothing, with a log line naming `what` but never the
// text, when it is not a JSON object.
std::optional<BridgeRecord> decodeChannelJson(const std::string& json, const char* what);

// Starts the channel SDK: for 易接 registers the aggregator's init and login listeners; for
// every channel binds the back key (key_return) on the game scene; for 安智, 华为 and 39 calls
// the application's SDK_INIT.
void Init_SDK();
// Starts the channel's own login: 易接 the aggregator's login; 安智, 39 and 华为 SDK_LOGIN; 征游
// ZY_Login; 九度 JD_Login_Android; 木蚂蚁 SDK_LOGIN_MMY; 腾讯 opens the QQ and WeChat choice.
// A failed call shows system message 54003 (木蚂蚁 only logs it).
void SDK_ReLogin();
// The application's channel codes: "set_account:<account>" sets the account and shows the
// server controls; "HUAWEI_EXIT_ACCOUNT" restarts the game once the clock has advanced 3
// whole seconds; "ANZHI_EXIT_ACCOUNT" ends the game 2 s later; "fobiden_exitbtn",
// "allow_exitbtn", "HUAWEI_LOGIN_ERROR" and any other text change nothing.
void SDK_CALLBACK(const std::string& text);
// The channel number from the package metadata: nothing unless Game_EX_CHANNEL is on and the
// platform is Android; "100" when the application gives no text (or the call fails); else the
// text without its first character.
std::optional<std::string> SDK_GetEX_CHANNEL();
// The account-activated report (39: SDK_UserEnterGame with the zone id).
void SDK_UserEnterGame();
// The role-created report; UC gets the role's creation time and is not told anything without
// one. Nothing on Windows.
void SDK_setCreateRole(std::optional<std::string> creationTime = std::nullopt);
// The world-entered report (39: SDK_EnterGameWorld with the zone id).
void SDK_EnterGameWorld();
// 易接: the aggregator's setRoleData; every other channel: SDK_SendData with the eight
// role-data fields as texts (a failure shows system message 54003).
void SendSDKDATA_ALL();
// The role report of the main role's base values (2-64): on Android at most once per run (UC
// at once, 易接, 华为, 安智 and 39 0.2 s later); GGOD, LJ and every iOS channel's user report at
// every call.
void SDK_RoleReport();
// The level report, after roleLevel was set to the new level.
void SDK_setLvlUp();
// Asks the channel SDK to leave the game: 易接 on Android the aggregator's exit dialog, 39
// SDK_EXITGAME with the zone id, 九度 JD_Exit_Android. A failed call is logged.
void Game_SDK_EXIT();
// The 木蚂蚁 application's exit: ends the game; the argument is not read.
void MuMaYi_Exit(const std::string& json);
// The aggregator interface object: present when the module loaded on Android with Game_SDK
// "易接", else null.
const YijieInterface* Get_yijie();
// 易接 on iOS: the application controller's gamePay with the role id, name, level, zone id
// and zone name.
void SendSDKDATA_IOS_Yijie();
// The back-key listener that Init_SDK binds: the back key (6) and no other.
void key_return(int keyCode);

// The aggregator's listeners: init ("tag": "fail" ends the game) and exit ("result": "exit"
// ends the game).
void sdkInitCallbackFunc(const std::string& json);
void exitCallback(const std::string& json);

// Ends the game; restarts it (restartGame, then the end).
void endGame();
void restartGame();

// What loading the channel bridge does: the aggregator object (易接 on Android), the channel
// entries that the first screen starts, the client functions the phone calls.
void loadChannelBridgeModule();
// Defines the channel bridge's modules in the module registry: kChannelBridgeModule (which
// requests the UC manager's module first), kJniSdkManagerModule and kYijieInterfaceModule.
void defineChannelModules();

// Back to the start of a run: the role data's start values, no role report made yet, no
// aggregator object (tests).
void resetChannelBridge();

// The channel payment (its module is ChannelPay). The item name given to the channels: the
// ingot count followed by "元宝" (6 yuan: "60元宝").
std::string payItemName(int price);
// Hands a recharge of `price` whole yuan to the channel: 易接, 安智, 39, 华为, 征游, 九度, 木蚂蚁
// and 腾讯; any other channel does nothing. A failed call of 安智, 39 and 木蚂蚁 shows system
// message 54003 with "SDK_Pay & " + price + "调用失败：" + the failure code.
void SDK_Pay(int price);

}  // namespace client
