// What the pets ask of the HUD, which sits above them: its menu and button red dots, the node
// it adds to the main HUD. The HUD installs the answers when it registers; until then each
// does nothing.
#pragma once

#include <functional>

#include "engine/node/Node.h"

namespace client {

struct PetHudHooks {
    // Menu dot n on the main-menu button (set_tips_Bar).
    std::function<void(int n, bool on)> setTipsBar = [](int, bool) {};
    // The dot of a HUD button (Function_Tips_Show).
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
    // Adds a node to the main HUD; a null node is ignored (PushUI_Main).
    std::function<void(engine::Node* node)> pushUIMain = [](engine::Node*) {};
};

PetHudHooks& petHudHooks();

}  // namespace client
