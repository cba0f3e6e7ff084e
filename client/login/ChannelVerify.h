// Channel login verification: before the client takes a channel's user id as its account, the
// service host checks the channel's login token, one HTTP GET per login whose answer is a
// short text. On success the account is set on the server-select screen and its server
// controls are shown; for LJ the chosen server is entered at once.
//
// Requests go to the service host (a setting, serviceHost()) as a path and a query of
// key=value pairs joined by "&". Every value is encoded exactly once with encodeURI, so no
// value can add or change a field. Neither a token nor a query ever reaches the log.
#pragma once

#include <string>

#include "client/frame/PlatformBridge.h"

namespace client {

inline constexpr const char* kAggregatorCheckPath = "YiSDK/accountlogin.php";
inline constexpr const char* kLengJingCheckPath = "YiSDK/accountloginljsdk.php";
inline constexpr const char* kJiuDuCheckPath = "YiSDK/JIUDU/checklogin.php";
inline constexpr const char* kMuMaYiCheckPath = "YiSDK/MUMAYI/checklogin.php";
inline constexpr const char* kTencentCheckPath = "YiSDK/TXSDK/Sample.php";
// LJ's channel that is 九度 on iOS.
inline constexpr int kLengJingJiuDuChannel = 209;

// The aggregator's login listener: "result" "success" verifies the answer (loginCheck);
// "fail" does nothing; "logout" ends the game while the player is in the world.
void loginCallback(const std::string& json);

// Verifies a login answer of the aggregator (on Android or iOS) or of LJ (by IOS_CHANNEL).
// Aggregator: the answer "0" sets the account to the encoded "channelUserId" and shows the
// server controls, or, while in the world with an account known, restarts the game; any other
// answer reopens the aggregator's login where it exists. LJ: the answer "true" sets the
// account to "PlayerId" (channel 209) or "uid", shows the server controls and enters the
// chosen server. An answer that lacks a member of its request makes no request.
void loginCheck(const BridgeRecord& userInfo);

// Verifies a login (or, for 腾讯, a payment) answer of 九度, 木蚂蚁 or 腾讯, given as JSON. The
// verification succeeds when the service's answer ends in "true": 九度 then sets the account to
// "PlayerId", 木蚂蚁 to "uid", 腾讯 (a login) closes the QQ and WeChat choice and sets it to
// "openid", each showing the server controls; a 腾讯 payment is only logged.
void loginCheck_Andorid(const std::string& json);

// Every byte but ASCII letters, digits, ".", "-" and the space becomes "%XX" (upper-case
// hexadecimal); then every space becomes "+". "a b_c" gives "a+b%5Fc".
std::string encodeURI(const std::string& text);

}  // namespace client
