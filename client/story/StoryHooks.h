// What the prologue asks of the main HUD above it. The HUD installs these hooks when it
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
};
StoryHudHooks& storyHudHooks();

}  // namespace client
