// A radial progress: a sprite revealed by a sweep around its midpoint, from twelve o'clock
// clockwise (counter-clockwise when reversed), over percentage / 100 of a full turn. Driven
// by a per-frame setter or by the ProgressTo actions below.
#pragma once

#include <string>

#include "engine/action/Action.h"
#include "engine/node/Sprite.h"

namespace engine {

class RadialProgress : public Node {
public:
    RadialProgress() = default;
    // The sprite may be null (a missing picture): the progress then shows nothing.
    static Ref<RadialProgress> create(Ref<Sprite> sprite);

    void setSprite(Ref<Sprite> sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    // Clamped to 0-100; NaN counts as 0.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    void setReverseDirection(bool reverse) { setDrawn(reverse_, reverse); }
    bool isReverseDirection() const { return reverse_; }
    // The sweep's centre, as a fraction of the size.
    void setMidpoint(Vec2 midpoint) { setDrawn(midpoint_, midpoint); }
    Vec2 getMidpoint() const { return midpoint_; }
    // Degrees revealed, positive clockwise.
    float sweepDegrees() const { return (reverse_ ? -3.6f : 3.6f) * percent_; }

    const char* typeName() const override { return "RadialProgress"; }
    std::string describe() const override;

protected:
    Ref<Node> createCloneInstance() const override { return make<RadialProgress>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    Ref<Sprite> sprite_;
    float percent_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
};

// Moves the percentage of a RadialProgress or a LoadingBar to a value over time (from the
// value it has when the action starts). On other nodes it does nothing.
IntervalPtr ProgressTo(float seconds, float percent);
IntervalPtr ProgressFromTo(float seconds, float from, float to);

}  // namespace engine
