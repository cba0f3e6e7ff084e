// A scroll view: a clipping view over an inner container that holds the content. The inner
// container is never smaller than the view; its position runs vertically from
// -(inner height - view height), the top of the content showing, to 0, the bottom showing,
// and horizontally from 0, the left showing, to -(inner width - view width).
//
// A drag scrolls once the touch has moved a few pixels along the scroll direction, whether it
// began on the view or on a touch-enabled widget inside it; that widget then loses its press
// and its release reports cancelled. With bounce on, a drag can pull the content past an edge
// and the release springs it back.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Scheduler.h"
#include "engine/ui/Layout.h"

namespace engine {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

enum class ScrollEvent {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
    AutoScrollEnded,
};

class ScrollView : public Layout {
public:
    using ScrollCallback = std::function<void(Widget* sender, ScrollEvent event)>;
    // How far (design pixels, along the scroll direction) a touch moves before it scrolls.
    static constexpr float kScrollStartDistance = 8;
    static constexpr float kBounceSeconds = 0.3f;

    ScrollView();
    static Ref<ScrollView> create() { return make<ScrollView>(); }

    virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }

    // The content goes in here (children added to the view itself are not scrolled).
    Layout* getInnerContainer() const { return inner_.get(); }
    // At least the view's size; the top-left of the content stays where it was.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // Kept inside the scroll range; a non-finite coordinate leaves that coordinate as it was.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    // The lowest inner positions: -(inner - view) on each axis, 0 when the content fits.
    float minInnerX() const;
    float minInnerY() const;

    // Percent 0 is the top (or the left), 100 the bottom (or the right); a percent is clamped
    // to 0-100 and NaN counts as 0. When the content fits the view these stay at 0.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    // The same over time (a non-finite or non-positive time jumps), eased out when asked.
    void scrollToTop(float seconds, bool eased);
    void scrollToBottom(float seconds, bool eased);
    void scrollToLeft(float seconds, bool eased);
    void scrollToRight(float seconds, bool eased);
    void scrollToPercentVertical(float percent, float seconds, bool eased);
    void scrollToPercentHorizontal(float percent, float seconds, bool eased);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool eased);
    void stopAutoScroll();
    bool isAutoScrolling() const;
    bool isDragging() const { return dragging_; }

    // Scroll events while the content moves under a drag or an automatic scroll (not for
    // jumps). Not copied by clone().
    void addEventListener(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

    const char* typeName() const override { return "ScrollView"; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(int phase, Widget* sender, const Touch& touch) override;
    // One phase of a touch that scrolls the view: sender is the view itself, or the widget
    // inside it that took the touch.
    virtual void scrollTouch(int phase, Widget* sender, const Touch& touch);
    // The touch that scrolled (or could have scrolled) is over: springs back when the
    // content was pulled past an edge. dragged: the content followed the touch.
    virtual void onDragEnded(bool dragged);
    // An automatic scroll reached its destination.
    virtual void onAutoScrollEnded() {}

    // Moves the content to a position over time (clamped into range at the end).
    void startAutoScroll(Vec2 destination, float seconds, bool eased);
    // Moves the content, reporting scrolling and the edges it reaches.
    void moveInnerTo(Vec2 position);
    Vec2 clampToRange(Vec2 position) const;
    void fireScrollEvent(ScrollEvent event);

    void onSizeChanged() override;
    Ref<Node> createCloneInstance() const override { return make<ScrollView>(); }
    void copyPropertiesFrom(const Node& other) override;
    void cloneChildrenInto(Node& copy) const override;
    // Clones the content of the inner container into the copy's.
    virtual void cloneInnerChildrenInto(ScrollView& copy) const;

private:
    struct AutoScroll {
        Vec2 from, to;
        float seconds = 0, elapsed = 0;
        bool eased = false;
        ScheduleId entry = 0;
    };
    void stepAutoScroll(float dt);
    bool scrollsVertically() const;
    bool scrollsHorizontally() const;

    Ref<Layout> inner_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounce_ = false;
    ScrollCallback scrollCallback_;
    std::unique_ptr<AutoScroll> autoScroll_;
    bool tracking_ = false;
    bool dragging_ = false;
    int touchId_ = 0;
    Vec2 touchStart_, lastTouch_;
};

}  // namespace engine
