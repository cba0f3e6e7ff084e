// What the prologue and the forced guide ask of the main HUD above it. The HUD installs these hooks when it
// registers; a hook not installed answers that there is no HUD.
#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace client {

struct StoryHudHooks {
    // The HUD head's root (the layout "主界面_主角头像"), or null before the HUD exists.
    std::function<engine::Node*()> headNode = []() -> engine::Node* { return nullptr; };
    // The guide's per-target rules: whether the function menu is slid out, the menu toggled
    // (opened when closed, closed when open), the top button row slid out, and whether the
    // new-function popup is open.
    std::function<bool()> menuOpen = [] { return false; };
    std::function<void()> toggleMenu = [] {};
    std::function<void()> slideTopRowOut = [] {};
    std::function<bool()> newFunctionOpen = [] { return false; };
};
StoryHudHooks& storyHudHooks();

}  // namespace client
