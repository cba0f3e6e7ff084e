// What the world's handlers hand back to the login road. The login road uses the world (it
// builds the world when the game is entered), so the world reaches the login road only through
// these hooks, which the login road installs when it registers (from client/app/). A hook not
// installed does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace client {

struct LoginHooks {
    // 1-51: the account-ban notice, for the screen stack; null when it is open already.
    std::function<engine::Node*()> banNotice = []() -> engine::Node* { return nullptr; };
    // 2-10: the login to another game server (its address as text and its port) under the role
    // name of the relogin record.
    std::function<void(const std::string& roleName, const std::string& address, int port)>
        enterGame = [](const std::string&, const std::string&, int) {};
    // 2-64: the client is in the world; the channel's role data takes the level and the yuanbao
    // balance, and the channel's role report follows.
    std::function<void(int level, int64_t balance)> inWorld = [](int, int64_t) {};
    // A look of the main role: the channel's role data take its clan name and VIP level.
    std::function<void(const std::string& clanName, int64_t vip)> roleClanVip =
        [](const std::string&, int64_t) {};
    // 2-5: the channel's role data takes a new yuanbao balance; a new level, reported to the
    // channel as a level-up.
    std::function<void(int64_t balance)> balance = [](int64_t) {};
    std::function<void(int level)> levelUp = [](int) {};
};

LoginHooks& loginHooks();

}  // namespace client
