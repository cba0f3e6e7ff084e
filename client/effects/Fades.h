// Fades of screens: the opacity of a node and everything under it, stepped once per frame on a
// frame timer. A dimming backdrop (tag 99999) keeps its own opacity while the value is above
// 128 and follows it from there on.
#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace client {

// From 0 up by step per frame; onDone once the next value reaches 255 (that value is not
// applied). The timer's id, or 0 for a null node. It ends when the node leaves its parent.
int UI_FadeIn(engine::Node* node, int step, std::function<void()> onDone = nullptr);
// From 255 down by step per frame; onDone once the next value reaches 0.
int UI_FadeOut(engine::Node* node, int step, std::function<void()> onDone = nullptr);

}  // namespace client
