/*
 * Follows one touch at a time from press to release and manages the widget's content size.
 * onTouchBegan() decides whether to take a touch and records its id; the later phases ignore other
 * ids. Each phase updates the press state, shows the touch to the widget parents, then fires the
 * widget's own callback. Sizes go through applySize(), whether set by the user or taken from the
 * content.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Error.h"

namespace engine {

Widget::Widget() : listener_(std::make_shared<TouchListener>()) {
    listener_->swallow = swallow_;
    // The dispatcher calls these only while this node exists, and drops the listener with it.
    listener_->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [this](const Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](const Touch& t) { onTouchEnded(t); };
    listener_->onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    input().addTouchListener(this, listener_);
}

// The flag is held twice, here for the getter and for cloning and in the listener for the
// dispatcher, so both must change together.
void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    listener_->swallow = swallow;
}

// pressed_ stays true, so moves and the release are still followed; pressCancelled_ keeps the
// highlight off and turns the release into kTouchCancelled.
void Widget::cancelPress() {
    if (!pressed_) return;
    pressCancelled_ = true;
    setHighlighted(false);
}

bool Widget::hitTest(Vec2 worldPoint) const {
    // A widget scaled to nothing covers no point (its transform has no inverse).
    Affine toWorld = nodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    Size s = getContentSize();
    return Rect(0, 0, s.width, s.height).contains(toWorld.inverse().apply(worldPoint));
}

bool Widget::isInsideClippingAncestors(Vec2 worldPoint) const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        // A clipping ancestor cuts at its own content rectangle; ancestors that do not clip are
        // passed over.
        if (w && w->isClippingEnabled() && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::acceptsTouchAt(Vec2 worldPoint) const {
    return touchEnabled_ && enabled_ && isRunning() && isVisibleInTree() && hitTest(worldPoint) &&
           isInsideClippingAncestors(worldPoint);
}

Widget* Widget::getWidgetParent() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(p)) return w;
    }
    return nullptr;
}

bool Widget::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is down.
    if (pressed_ || !acceptsTouchAt(touch.location)) return false;
    // Handlers reached from here may remove this widget, so it is held until the method returns.
    NodeCallbackGuard hold(this);
    pressed_ = true;
    pressCancelled_ = false;
    touchId_ = touch.id;
    setHighlighted(true);
    propagateTouch(kTouchBegan, this, touch);
    fireTouchEvent(kTouchBegan);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (!pressed_ || touch.id != touchId_) return;
    NodeCallbackGuard hold(this);
    // The highlight comes back when the finger slides in again, unless the press was cancelled.
    setHighlighted(!pressCancelled_ && hitTest(touch.location) &&
                   isInsideClippingAncestors(touch.location));
    propagateTouch(kTouchMoved, this, touch);
    fireTouchEvent(kTouchMoved);
}

void Widget::onTouchEnded(const Touch& touch) {
    if (!pressed_ || touch.id != touchId_) return;
    NodeCallbackGuard hold(this);
    // Settled before any handler runs. Since pressed_ is cleared next, a parent calling
    // cancelPress() during the propagation no longer changes the outcome.
    bool inside =
        !pressCancelled_ && hitTest(touch.location) && isInsideClippingAncestors(touch.location);
    pressed_ = false;
    setHighlighted(false);
    // Parents see kTouchEnded even when the release was outside and this widget's own callback
    // gets kTouchCancelled.
    propagateTouch(kTouchEnded, this, touch);
    if (inside) onReleasedInside();
    fireTouchEvent(inside ? kTouchEnded : kTouchCancelled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    if (!pressed_ || touch.id != touchId_) return;
    NodeCallbackGuard hold(this);
    pressed_ = false;
    setHighlighted(false);
    propagateTouch(kTouchCancelled, this, touch);
    fireTouchEvent(kTouchCancelled);
}

void Widget::interceptTouchEvent(int phase, Widget* sender, const Touch& touch) {
    propagateTouch(phase, sender, touch);
}

void Widget::propagateTouch(int phase, Widget* sender, const Touch& touch) {
    // Checked at every level on the way up, so a container with propagation off still sees the
    // touch but, unless it overrides the interception, passes it no further.
    if (!propagate_) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(phase, sender, touch);
}

void Widget::fireTouchEvent(int phase) {
    if (!touchCallback_) return;
    NodeCallbackGuard hold(this);
    TouchCallback callback = touchCallback_;  // the callback may replace itself
    guarded("widget touch", [&] { callback(this, phase); });
}

void Widget::setEnabled(bool enabled) { setDrawn(enabled_, enabled); }

void Widget::setHighlighted(bool highlighted) { setDrawn(highlighted_, highlighted); }

void Widget::ownRenderer(Node* renderer) {
    if (renderer) renderer->setDrawOwner(this);
}

void Widget::setContentSize(Size size) {
    adaptsToContent_ = false;
    applySize(size);
}

// Turning this on resizes at once; turning it off keeps the current size.
void Widget::ignoreContentAdaptWithSize(bool ignore) {
    adaptsToContent_ = ignore;
    updateSizeFromContent();
}

void Widget::updateSizeFromContent() {
    if (adaptsToContent_) applySize(naturalSize());
}

void Widget::applySize(Size size) {
    // The qualified call matters: the widget's own setContentSize() would clear adaptsToContent_
    // and call back into this method.
    Node::setContentSize(size);
    onSizeChanged();
}

// Press state, highlight and the callback are left out, so a clone does not inherit a touch in
// progress.
void Widget::copyPropertiesFrom(const Node& other) {
    Node::copyPropertiesFrom(other);
    const auto& o = static_cast<const Widget&>(other);
    touchEnabled_ = o.touchEnabled_;
    enabled_ = o.enabled_;
    // Goes through the setter because the clone has a listener of its own to update.
    setSwallowTouches(o.swallow_);
    propagate_ = o.propagate_;
    adaptsToContent_ = o.adaptsToContent_;
}

}  // namespace engine
