// What the prologue, the story instances and the forced guide ask of the main HUD above them.
// The HUD installs these hooks when it registers; a hook not installed answers that there is
// no HUD (no head, auto-fight off, no drop to pick up, no menu) and does nothing.
#pragma once

#include <functional>
#include <optional>

namespace engine {
class Node;
}

namespace client {

struct StoryHudHooks {
    // The HUD head's root (the layout "主界面_主角头像"), or null before the HUD exists.
    std::function<engine::Node*()> headNode = []() -> engine::Node* { return nullptr; };
    // Auto-fight: whether it runs, and the toggle (the search rectangle's scale when given).
    std::function<bool()> isAutoFight = [] { return false; };
    std::function<void(std::optional<double> scale)> autoFight = [](std::optional<double>) {};
    // Whether a drop that auto-fight may pick up lies inside its area.
    std::function<bool()> canGetDropItem = [] { return false; };
    // The HUD's experience bar, or null.
    std::function<engine::Node*()> expNode = []() -> engine::Node* { return nullptr; };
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
