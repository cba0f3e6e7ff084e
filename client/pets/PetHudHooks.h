// What the pets ask of the HUD, which sits above them: its menu and button red dots, the node
// it adds to the main HUD, the unlock table's locks and the new-feature marks. The HUD installs the answers when it registers; until then each
// does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

struct PetHudHooks {
    // Menu dot n on the main-menu button (set_tips_Bar).
    std::function<void(int n, bool on)> setTipsBar = [](int, bool) {};
    // The dot of a HUD button (Function_Tips_Show).
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
    // Adds a node to the main HUD; a null node is ignored (PushUI_Main).
    std::function<void(engine::Node* node)> pushUIMain = [](engine::Node*) {};
    // The system message of a locked function (an entry of the unlock table), or nothing
    // while it is open.
    std::function<std::optional<int>(int function)> lockedFunctionMessage =
        [](int) -> std::optional<int> { return std::nullopt; };
    // The new-feature marks by name (Function_Tips_Show_Group).
    std::function<bool(const std::string& name)> tipsGroup = [](const std::string&) { return false; };
    std::function<void(const std::string& name, bool on)> setTipsGroup = [](const std::string&, bool) {};
};

PetHudHooks& petHudHooks();

}  // namespace client
