// Channel login verification: before the client takes a channel's user id as its account, the
// service host checks the channel's login token, one HTTP GET per login whose answer is a
// short text.
//
// So far the aggregator's form ("YiSDK/accountlogin.php", the 易接 channel on either phone);
// the other channels' forms grow here with the channel bridge.
#pragma once

#include <string>

#include "client/frame/PlatformBridge.h"

namespace client {

inline constexpr const char* kAggregatorCheckPath = "YiSDK/accountlogin.php";

// Verifies a channel login answer (members "productCode", "channelId", "channelUserId",
// "token" and optionally "idfa"), each value encoded once in the query. On the answer "0" the
// account becomes the encoded "channelUserId" and the server controls are shown; while in the world
// with an account already known the game restarts instead. Any other answer is logged. An answer
// that lacks a member makes no request. Tokens are never logged.
void loginCheck(const BridgeRecord& userInfo);

// Every byte but ASCII letters, digits, ".", "-" and the space becomes "%XX" (upper-case
// hexadecimal); then every space becomes "+".
std::string encodeURI(const std::string& text);

}  // namespace client
