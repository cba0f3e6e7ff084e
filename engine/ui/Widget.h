// The widget base: a node that can take touches. Each widget installs a scene-graph touch
// listener on itself, so the topmost widget under a touch gets it first. A widget takes a
// touch when it and all its ancestors are visible, it is touch-enabled and enabled, the touch
// falls on its content rectangle and no clipping ancestor cuts that point off.
//
// What a widget draws of itself (its images, its title) lives in renderer nodes outside the
// tree, listed by renderers(); the widget's children are only what its user added.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/node/Node.h"

namespace engine {

class Widget : public Node {
public:
    // Phases: 0 began, 1 moved, 2 ended (released inside), 3 cancelled (released outside, or
    // taken over by a scrolling parent).
    using TouchCallback = std::function<void(Widget* sender, int phase)>;

    Widget();
    static Ref<Widget> create() { return make<Widget>(); }

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget takes no touches.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A widget that takes a touch keeps it from the listeners below it (on by default).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // The touches this widget takes are shown to the widgets that contain it as well (on by
    // default), so that a list still scrolls when the touch starts on one of its rows.
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_; }

    // The callback runs inside the error boundary, and may remove the widget (and its screen).
    // clone() does not copy it.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    bool hasTouchEventListener() const { return static_cast<bool>(touchCallback_); }

    // Pressed look: on while a touch that began here stays inside.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // A touch that began on this widget is down.
    bool isPressed() const { return pressed_; }
    // Ends the press without a tap: the highlight goes and the release reports cancelled.
    // A parent that takes the touch over (a list that starts scrolling) calls this.
    void cancelPress();

    // The world point is on this widget's content rectangle (edges included).
    bool hitTest(Vec2 worldPoint) const;
    // No clipping ancestor cuts the world point off.
    bool isInsideClippingAncestors(Vec2 worldPoint) const;
    // A touch beginning at the world point would be taken.
    bool acceptsTouchAt(Vec2 worldPoint) const;

    // The nearest ancestor that is a widget.
    Widget* getWidgetParent() const;
    virtual bool isClippingEnabled() const { return false; }

    // Setting a size fixes it. Widgets that show content (images, labels) otherwise take the
    // size natural to it; ignoreContentAdaptWithSize(true) goes back to that.
    void setContentSize(Size size) override;
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return adaptsToContent_; }

    // The sprite that draws this widget's image, or null.
    virtual Node* getVirtualRenderer() { return nullptr; }
    // The nodes that draw the widget itself, in drawing order, placed in the widget's own
    // space. A renderer draws them with the widget's transform, multiplies the widget's colour
    // and opacity into theirs, and uses the widget's shader for those that have none.
    virtual std::vector<Node*> renderers() const { return {}; }
    // Made from an image that could not be loaded: drawn as a box labelled with the file.
    virtual bool isPlaceholder() const { return false; }

    const char* typeName() const override { return "Widget"; }

protected:
    // The phases as this widget's own listener receives them.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // A touch taken by sender, a descendant, in the phase the sender saw. The base passes it
    // on up.
    virtual void interceptTouchEvent(int phase, Widget* sender, const Touch& touch);
    // A press that ended inside without a parent taking it over.
    virtual void onReleasedInside() {}
    // Shows the touch to the widget parent, when propagating.
    void propagateTouch(int phase, Widget* sender, const Touch& touch);
    // Calls the touch callback (guarded, with the widget and its ancestors held).
    void fireTouchEvent(int phase);

    // The size the content asks for; widgets that adapt take it.
    virtual Size naturalSize() const { return getContentSize(); }
    // Takes the natural size when adapting; call after the content changed.
    void updateSizeFromContent();
    // Sets the size without fixing it.
    void applySize(Size size);
    // A renderer of this widget: its changes are changes to what the widget draws.
    void ownRenderer(Node* renderer);
    // A deep copy of a renderer node of another widget (for clone()), as a renderer of this
    // one; null for null.
    template <class T>
    Ref<T> cloneRenderer(const Ref<T>& renderer) {
        if (!renderer) return nullptr;
        Ref<Node> copy = renderer->clone();
        ownRenderer(copy.get());
        return Ref<T>(static_cast<T*>(copy.get()));
    }
    // After the content size changed, to lay the renderers out.
    virtual void onSizeChanged() {}

    Ref<Node> createCloneInstance() const override { return make<Widget>(); }
    void copyPropertiesFrom(const Node& other) override;

    bool adaptsToContent_ = false;

private:
    TouchListenerPtr listener_;
    TouchCallback touchCallback_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool swallow_ = true;
    bool propagate_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    bool pressCancelled_ = false;
    int touchId_ = 0;
};

}  // namespace engine
