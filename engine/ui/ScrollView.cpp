/*
 * Moves an inner container behind a clipping view, by jumps, timed scrolls or touch. Touches on
 * the view and on widgets inside it meet in scrollTouch, which follows one finger, moves the
 * content through moveInnerTo and hands the release to onDragEnded. Timed scrolls run from a
 * scheduler entry that calls stepAutoScroll until the destination is reached. At most one such
 * scroll exists, in autoScroll_; a new touch, a jump or another scroll stops it first. Subclasses
 * hook in at onDragEnded, onAutoScrollEnded and cloneInnerChildrenInto.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

float percentOf(float percent) {
    return std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f) / 100.0f;
}

// Keeps zero, negative and non-finite times away from stepAutoScroll, which divides by the
// duration.
bool validTime(float seconds) { return std::isfinite(seconds) && seconds > 0; }

Scheduler& scheduler() { return Director::instance().scheduler(); }

}  // namespace

ScrollView::ScrollView() : inner_(Layout::create()) {
    setTouchEnabled(true);
    setClippingEnabled(true);
    Node::addChild(inner_.get());
}

bool ScrollView::scrollsVertically() const {
    return direction_ == ScrollDirection::Vertical || direction_ == ScrollDirection::Both;
}

bool ScrollView::scrollsHorizontally() const {
    return direction_ == ScrollDirection::Horizontal || direction_ == ScrollDirection::Both;
}

// A view 100 wide over content 300 wide gives -200. The result is never above 0, which keeps the
// limits in clampToRange in order.
float ScrollView::minInnerX() const {
    return std::min(0.0f, getContentSize().width - inner_->getContentSize().width);
}

float ScrollView::minInnerY() const {
    return std::min(0.0f, getContentSize().height - inner_->getContentSize().height);
}

Vec2 ScrollView::clampToRange(Vec2 p) const {
    // Adding zero turns -0 into 0.
    return {std::clamp(p.x, minInnerX(), 0.0f) + 0.0f, std::clamp(p.y, minInnerY(), 0.0f) + 0.0f};
}

void ScrollView::setInnerContainerSize(Size size) {
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) return;
    Size view = getContentSize();
    Size old = inner_->getContentSize();
    size = {std::max(size.width, view.width), std::max(size.height, view.height)};
    inner_->setContentSize(size);
    Vec2 p = inner_->getPosition();
    // y is measured from the bottom, so growth has to push the container down. With a view 100
    // high, content growing from 300 to 400 moves y from -200 to -300, and the top still shows.
    p.y -= size.height - old.height;  // the top of the content stays in place
    inner_->setPosition(clampToRange(p));
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    Vec2 now = inner_->getPosition();
    if (!std::isfinite(position.x)) position.x = now.x;
    if (!std::isfinite(position.y)) position.y = now.y;
    // A scroll left running would overwrite the new position on its next step.
    stopAutoScroll();
    inner_->setPosition(clampToRange(position));
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }

// The percentage is inverted because the top lies at the lowest y: with minInnerY -200, 25 percent
// gives -200 * 0.75 = -150.
void ScrollView::jumpToPercentVertical(float percent) {
    setInnerContainerPosition({inner_->getPositionX(), minInnerY() * (1 - percentOf(percent))});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    setInnerContainerPosition({minInnerX() * percentOf(percent), inner_->getPositionY()});
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    setInnerContainerPosition(
        {minInnerX() * percentOf(percent.x), minInnerY() * (1 - percentOf(percent.y))});
}

void ScrollView::scrollToTop(float seconds, bool eased) {
    scrollToPercentVertical(0, seconds, eased);
}
void ScrollView::scrollToBottom(float seconds, bool eased) {
    scrollToPercentVertical(100, seconds, eased);
}
void ScrollView::scrollToLeft(float seconds, bool eased) {
    scrollToPercentHorizontal(0, seconds, eased);
}
void ScrollView::scrollToRight(float seconds, bool eased) {
    scrollToPercentHorizontal(100, seconds, eased);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool eased) {
    if (!validTime(seconds)) return jumpToPercentVertical(percent);
    startAutoScroll({inner_->getPositionX(), minInnerY() * (1 - percentOf(percent))}, seconds,
                    eased);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool eased) {
    if (!validTime(seconds)) return jumpToPercentHorizontal(percent);
    startAutoScroll({minInnerX() * percentOf(percent), inner_->getPositionY()}, seconds, eased);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool eased) {
    if (!validTime(seconds)) return jumpToPercentBothDirection(percent);
    startAutoScroll({minInnerX() * percentOf(percent.x), minInnerY() * (1 - percentOf(percent.y))},
                    seconds, eased);
}

void ScrollView::startAutoScroll(Vec2 destination, float seconds, bool eased) {
    stopAutoScroll();
    auto a = std::make_unique<AutoScroll>();
    a->from = inner_->getPosition();
    a->to = clampToRange(destination);
    a->seconds = seconds;
    a->eased = eased;
    // The id is known only after schedule returns, when the callback has already been built, so
    // both share it through a pointer.
    auto entry = std::make_shared<ScheduleId>(0);
    *entry = scheduler().schedule(
        [self = NodeHandle(this), entry](float dt) {
            auto* view = static_cast<ScrollView*>(self.get());
            // The handle is null once the view is gone, and the ids differ once a newer scroll has
            // taken over. In these cases, or when the scroll was stopped, the entry removes
            // itself.
            if (!view || !view->autoScroll_ || view->autoScroll_->entry != *entry) {
                scheduler().unschedule(*entry);
                return;
            }
            // Holds the view through the step, since a listener may drop the last other reference.
            Ref<Node> keep(view);
            view->stepAutoScroll(dt);
        },
        0);
    a->entry = *entry;
    autoScroll_ = std::move(a);
}

bool ScrollView::isAutoScrolling() const {
    return autoScroll_ && scheduler().isScheduled(autoScroll_->entry);
}

// Destroys the AutoScroll object, so references into it must not be used afterwards.
void ScrollView::stopAutoScroll() {
    if (!autoScroll_) return;
    scheduler().unschedule(autoScroll_->entry);
    autoScroll_.reset();
}

// The position and the done flag are computed first because stopAutoScroll frees what a refers to.
// Stopping comes before the callbacks, so a scroll started by a listener is not cancelled here.
// Easing runs fast, then slow: t 0.5 gives 1 - 0.125 = 0.875. The last step uses the exact
// destination, free of rounding.
void ScrollView::stepAutoScroll(float dt) {
    AutoScroll& a = *autoScroll_;
    a.elapsed += dt;
    float t = std::min(1.0f, a.elapsed / a.seconds);
    float f = a.eased ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    Vec2 p = t >= 1 ? a.to : a.from + (a.to - a.from) * f;
    bool done = t >= 1;
    if (done) stopAutoScroll();
    NodeCallbackGuard hold(this);
    moveInnerTo(p);
    if (!done) return;
    onAutoScrollEnded();
    fireScrollEvent(ScrollEvent::AutoScrollEnded);
}

void ScrollView::moveInnerTo(Vec2 p) {
    Vec2 before = inner_->getPosition();
    if (p == before) return;
    inner_->setPosition(p);
    NodeCallbackGuard hold(this);
    fireScrollEvent(ScrollEvent::Scrolling);
    // Read after the Scrolling event, whose listener may have resized the content.
    float minX = minInnerX(), minY = minInnerY();
    // Edge events fire on the crossing only. With minY -200, a move from -190 to -205 reports the
    // top, and a further one to -210 does not.
    if (scrollsVertically()) {
        if (p.y <= minY && before.y > minY) fireScrollEvent(ScrollEvent::ScrollToTop);
        if (p.y >= 0 && before.y < 0) fireScrollEvent(ScrollEvent::ScrollToBottom);
    }
    if (scrollsHorizontally()) {
        if (p.x >= 0 && before.x < 0) fireScrollEvent(ScrollEvent::ScrollToLeft);
        if (p.x <= minX && before.x > minX) fireScrollEvent(ScrollEvent::ScrollToRight);
    }
}

void ScrollView::fireScrollEvent(ScrollEvent event) {
    if (!scrollCallback_) return;
    NodeCallbackGuard hold(this);
    // A copy is called because the listener may replace scrollCallback_ while it runs.
    ScrollCallback callback = scrollCallback_;
    guarded("scroll event", [&] { callback(this, event); });
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Layout::onTouchBegan(touch)) return false;
    scrollTouch(kTouchBegan, this, touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Layout::onTouchMoved(touch);
    scrollTouch(kTouchMoved, this, touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    Layout::onTouchEnded(touch);
    scrollTouch(kTouchEnded, this, touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    Layout::onTouchCancelled(touch);
    scrollTouch(kTouchCancelled, this, touch);
}

// Takes touches that began on a widget inside the view. A release outside the view is reported to
// its touch listeners as cancelled, while scrollTouch still gets the real phase. The base call is
// made even when this view is disabled.
void ScrollView::interceptTouchEvent(int phase, Widget* sender, const Touch& touch) {
    if (isTouchEnabled() && isEnabled()) {
        NodeCallbackGuard hold(this);
        scrollTouch(phase, sender, touch);
        bool outside = phase == kTouchEnded && !hitTest(touch.location);
        fireTouchEvent(outside ? kTouchCancelled : phase);
    }
    Layout::interceptTouchEvent(phase, sender, touch);
}

void ScrollView::scrollTouch(int phase, Widget* sender, const Touch& touch) {
    if (phase == kTouchBegan) {
        if (tracking_) return;  // another finger already scrolls this view
        // A touch catches a running scroll; if that leaves the content past an edge, onDragEnded
        // brings it back on release.
        stopAutoScroll();
        tracking_ = true;
        dragging_ = false;
        touchId_ = touch.id;
        touchStart_ = lastTouch_ = touch.location;
        return;
    }
    if (!tracking_ || touch.id != touchId_) return;
    if (phase == kTouchMoved) {
        if (!dragging_) {
            Vec2 d = touch.location - touchStart_;
            // Only movement along the scroll direction counts: in a vertical view a move of (20,
            // 5) measures 5 and stays below the threshold of 8. With direction None the distance
            // is 0, so no drag starts.
            float along = direction_ == ScrollDirection::Both ? d.length()
                          : scrollsVertically()               ? std::abs(d.y)
                          : scrollsHorizontally()             ? std::abs(d.x)
                                                              : 0.0f;
            dragging_ = along > kScrollStartDistance;
        }
        if (dragging_) {
            if (sender != this) sender->cancelPress();
            Vec2 d = touch.location - lastTouch_;
            Vec2 step{scrollsHorizontally() ? d.x : 0, scrollsVertically() ? d.y : 0};
            Vec2 now = inner_->getPosition();
            Vec2 target = now + step;
            if (!bounce_) {
                target = clampToRange(target);
            } else if (clampToRange(target) != target) {
                target = now + step * 0.5f;  // pulled past an edge: the content resists
            }
            lastTouch_ = touch.location;
            moveInnerTo(target);
            return;
        }
        // Updated before the drag starts too, so the first step covers just the latest move and
        // the content doesn't jump by the threshold distance.
        lastTouch_ = touch.location;
        return;
    }
    // Ended and cancelled touches both arrive here. The state is cleared before onDragEnded, so
    // listeners called from it see the drag as over.
    bool dragged = dragging_;
    tracking_ = false;
    dragging_ = false;
    onDragEnded(dragged);
}

// Compares the position with its clamped form: at y -230 with a minimum of -200 the top was pulled
// in, so BounceTop fires and the content returns to -200. A pull past a corner reports both axes.
void ScrollView::onDragEnded(bool) {
    Vec2 p = inner_->getPosition();
    Vec2 in = clampToRange(p);
    if (p == in) return;
    if (p.y < in.y) fireScrollEvent(ScrollEvent::BounceTop);
    if (p.y > in.y) fireScrollEvent(ScrollEvent::BounceBottom);
    if (p.x > in.x) fireScrollEvent(ScrollEvent::BounceLeft);
    if (p.x < in.x) fireScrollEvent(ScrollEvent::BounceRight);
    startAutoScroll(in, kBounceSeconds, true);
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // Passing the current size again widens the container to a larger view and clamps its position
    // to the new range.
    setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::copyPropertiesFrom(const Node& other) {
    Layout::copyPropertiesFrom(other);
    const auto& o = static_cast<const ScrollView&>(other);
    direction_ = o.direction_;
    bounce_ = o.bounce_;
    // Set without clamping, so the copy has the same offset, even one pulled past an edge.
    inner_->setContentSize(o.inner_->getContentSize());
    inner_->setPosition(o.inner_->getPosition());
}

void ScrollView::cloneChildrenInto(Node& copy) const {
    auto& view = static_cast<ScrollView&>(copy);
    for (const auto& child : getChildren()) {
        // The copy already built its own container, so only the contents are cloned, through a
        // virtual call that lets PageView register its pages.
        if (child.get() == inner_.get()) {
            cloneInnerChildrenInto(view);
        } else {
            Ref<Node> c = child->clone();
            view.addChild(c.get(), child->getLocalZOrder());
        }
    }
}

void ScrollView::cloneInnerChildrenInto(ScrollView& copy) const {
    for (const auto& child : inner_->getChildren()) {
        Ref<Node> c = child->clone();
        copy.inner_->addChild(c.get(), child->getLocalZOrder());
    }
}

}  // namespace engine
