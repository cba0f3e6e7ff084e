#include "client/kit/NoTouchableLayer.h"

#include <memory>

#include "engine/platform/Platform.h"

namespace client {

NoTouchableLayer::NoTouchableLayer() {
    setContentSize(engine::visibleSize());
    _touchListener = std::make_shared<engine::TouchListener>();
    _touchListener->swallow = true;
    _touchListener->onBegan = [](const engine::Touch&) { return true; };
    _touchListener->onMoved = [](const engine::Touch&) {};
    // The input dispatcher holds the layer while one of its listener's handlers runs, so a
    // callback that removes the layer is safe.
    _touchListener->onEnded = [this](const engine::Touch&) {
        if (click_callback) {
            ClickCallback callback = click_callback;  // the callback may replace itself
            callback();
        }
    };
    engine::input().addTouchListener(this, _touchListener);
}

engine::Ref<NoTouchableLayer> create_with_notouch_background(
    engine::Node* node, NoTouchableLayer::ClickCallback callback) {
    engine::Ref<NoTouchableLayer> layer = NoTouchableLayer::create();
    if (node) layer->addChild(node);
    layer->set_click_callback(std::move(callback));
    return layer;
}

void delete_with_notouch_background(engine::Node* node) {
    if (!node) return;
    if (engine::Node* layer = node->getParent()) layer->removeFromParent();
}

}  // namespace client
