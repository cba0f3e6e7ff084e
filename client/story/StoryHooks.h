// What the prologue and the story instances ask of the main HUD above them. The HUD installs
// these hooks when it registers; a hook not installed answers that there is no HUD (no head,
// auto-fight off, no drop to pick up) and does nothing.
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
};
StoryHudHooks& storyHudHooks();

}  // namespace client
