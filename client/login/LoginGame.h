// The login exchange with the login server, the one road to it for every build: the login
// screens call it, and the reconnection calls it again after a lost connection.
//
// The exchange: connect; send the pre-login 1-1; on its answer 1-2 send the account login
// 1-53; on the reply 1-4 an error code ends the game through the connection-failure dialog,
// success resets the reconnection (Connected_Succ) and hands over to the role entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace client {

// The values of the first call that gave an address; every later call uses them instead of
// its own arguments.
struct LoginConnectionRecord {
    std::string ip;
    int port = 0;
    std::string account;
    std::string password;  // kept only; no message carries it
};

// The build's check value of the pre-login request, shared with the login server.
inline constexpr uint32_t kClientCheckCode = 0x4C594A31;

// Logs in to the login server. All arguments are optional and are ignored once a first call
// has stored an address. A failed connect goes to Try_reconnect.
void Login_Game(std::optional<std::string> ip = std::nullopt,
                std::optional<int> port = std::nullopt,
                std::optional<std::string> account = std::nullopt,
                std::optional<std::string> password = std::nullopt);

const LoginConnectionRecord& loginConnectionRecord();

// Back to no record (tests).
void resetLoginGame();

}  // namespace client
