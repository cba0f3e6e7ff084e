// A full-screen layer that blocks touches: whatever lies below it receives none. A touch that
// begins anywhere is claimed by the layer (its listener does not look at the position), and
// when it ends the click callback runs, if one is set. Nodes added to the layer lie above it
// and take their own touches first.
#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/node/Node.h"

namespace client {

class NoTouchableLayer : public engine::Node {
public:
    using ClickCallback = std::function<void()>;

    // A layer of the visible size with its swallowing listener at its own place in the scene.
    NoTouchableLayer();
    static engine::Ref<NoTouchableLayer> create() { return engine::make<NoTouchableLayer>(); }

    void set_click_callback(ClickCallback callback) { click_callback = std::move(callback); }

    const char* typeName() const override { return "NoTouchableLayer"; }

    engine::TouchListenerPtr _touchListener;
    ClickCallback click_callback;
};

// Wraps node in a new NoTouchableLayer with callback as its click callback and returns the
// layer; the caller puts the layer on screen. Null node: the layer alone.
engine::Ref<NoTouchableLayer> create_with_notouch_background(
    engine::Node* node, NoTouchableLayer::ClickCallback callback);
// Removes node's parent, the wrapping layer, from its own parent, which takes node with it.
// Nothing when node is null or has no parent.
void delete_with_notouch_background(engine::Node* node);

}  // namespace client
