// The login exchange with the login server, the one road to it for every build: the login
// screen and the server-select screen call it, and the reconnection calls it again after a
// lost connection.
//
// connect (its answer comes on a later frame: the frames, the reconnect spinner with them, go
// on while a server that does not answer runs the connect time-out out); 1-1 pre-login; on
// 1-2 the account login 1-53 (the check string and its keyed digest, the channel and zone
// numbers); 1-11 keeps the login token; on 1-4 an error code ends
// the game through the connection-failure dialog, success closes the reconnection's screens
// (Connected_Succ; the attempt count starts again once the game server has let the role in)
// and enters with the first listed role or opens role creation. Only the
// first 1-4 of a login is acted on: a repeated verdict is logged and ignored, so that one
// login chooses its role once.
//
// Each reply of the login server (1-2, 1-4, and the role choice's 1-8), and of the game
// server on entering the game (1-6, 2-1, 2-40: see EnterGame.h), is awaited for a time (a
// setting): when it does not come, the connection is closed, the handlers still waiting are
// unbound so that a late reply cannot continue an abandoned login, and the exchange fails as a
// failed connect does (Try_reconnect: on the login screens the failure dialog, in the world a
// failed reconnection).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client {

// The server and account of the run. A call made before the world exists (from the login or
// server-select screen) replaces them with its own values; a call in the world (the
// reconnection) logs in with them as they are.
struct LoginConnectionRecord {
    std::string ip;
    int port = 0;
    std::string account;
    std::string password;  // kept only; no message carries it
};

// Logs in to the login server. Every argument is optional: a missing ip is the developer-table
// entry of the login screen's server choice (or the LAN test prefix and the choice, at the
// local login server's port, 8001 as shipped), a missing account the login screen's typed
// account, a missing password "".
void Login_Game(std::optional<std::string> ip = std::nullopt,
                std::optional<int> port = std::nullopt,
                std::optional<std::string> account = std::nullopt,
                std::optional<std::string> password = std::nullopt);

const LoginConnectionRecord& loginConnectionRecord();

// The check string of 1-53: "api_key" + key, "cm_flag" + "n", "server_ids" + "1",
// "timestamp" + the fixed time, "user_id" + the account, without separators.
std::string loginCheckString(const std::string& account);
// The channel number of 1-53.
int32_t loginChannelId();

// Awaits a reply of the login or game server: after the reply time-out the connection closes,
// the commands are unbound and Try_reconnect runs. A new call replaces the wait.
void awaitLoginReply(std::vector<int> commands);
// The awaited reply arrived.
void loginReplyArrived();
// A reply is awaited.
bool loginReplyAwaited();

// Back to no record and no wait (tests).
void resetLoginGame();

}  // namespace client
