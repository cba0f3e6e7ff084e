/*
 * Keeps a sprite and the percentage of it to reveal, and supplies the actions that animate such a
 * percentage. The sprite is held outside the node tree, so this node sets its owner, places it and
 * clones it itself. ProgressAction drives either a RadialProgress or a LoadingBar through the
 * public setter, which does the clamping.
 */
#include "engine/ui/RadialProgress.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/debug/TreeDump.h"
#include "engine/ui/LoadingBar.h"

namespace engine {

Ref<RadialProgress> RadialProgress::create(Ref<Sprite> sprite) {
    Ref<RadialProgress> p = make<RadialProgress>();
    p->setSprite(std::move(sprite));
    return p;
}

void RadialProgress::setSprite(Ref<Sprite> sprite) {
    // Marked before the null check, so that taking the sprite away counts as a change too.
    markDrawChanged();
    sprite_ = std::move(sprite);
    if (!sprite_) return;
    // Drawn by this node, outside the tree: its changes are this node's.
    sprite_->setDrawOwner(this);
    sprite_->setAnchorPoint({0, 0});
    sprite_->setPosition(0, 0);
    setContentSize(sprite_->getContentSize());
}

void RadialProgress::setPercentage(float percent) {
    // NaN is tested first because it compares false with both limits and std::clamp would not
    // catch it.
    percent = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    setDrawn(percent_, percent);
}

std::string RadialProgress::describe() const {
    std::string out = "percent=" + formatNumber(percent_);
    if (reverse_) out += " reverse";
    if (sprite_ && !sprite_->getFile().empty()) out += " file=\"" + sprite_->getFile() + "\"";
    return out;
}

void RadialProgress::copyPropertiesFrom(const Node& other) {
    Node::copyPropertiesFrom(other);
    const auto& o = static_cast<const RadialProgress&>(other);
    sprite_.reset();
    if (o.sprite_) {
        // The copy needs a sprite of its own, as a sprite's draw owner is set to the one node that
        // draws it.
        Ref<Node> copy = o.sprite_->clone();
        sprite_ = Ref<Sprite>(static_cast<Sprite*>(copy.get()));
        sprite_->setDrawOwner(this);
    }
    percent_ = o.percent_;
    reverse_ = o.reverse_;
    midpoint_ = o.midpoint_;
}

namespace {

class ProgressAction final : public IntervalAction {
public:
    ProgressAction(float seconds, std::optional<float> from, float to)
        : IntervalAction(seconds), from_(from), to_(to) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        radial_ = dynamic_cast<RadialProgress*>(target);
        bar_ = dynamic_cast<LoadingBar*>(target);
        float now = radial_ ? radial_->getPercentage() : bar_ ? bar_->getPercent() : 0;
        // Without a given start, the value is read here rather than at construction, so the action
        // continues from wherever the target stands by then.
        start_ = from_.value_or(now);
    }
    void update(float t) override {
        // From 20 to 80, t 0.5 gives 50. The ends are not clamped here: from -50 to 50, t 0.25
        // gives -25, which the setter shows as 0.
        float value = start_ + (to_ - start_) * t;
        if (radial_) radial_->setPercentage(value);
        if (bar_) bar_->setPercent(value);
    }
    ActionPtr clone() const override {
        // Passes from_, not start_, so a clone of ProgressTo reads its own target's value when it
        // starts.
        return std::make_shared<ProgressAction>(duration_, from_, to_);
    }

private:
    std::optional<float> from_;
    float to_;
    float start_ = 0;
    RadialProgress* radial_ = nullptr;
    LoadingBar* bar_ = nullptr;
};

}  // namespace

IntervalPtr ProgressTo(float seconds, float percent) {
    return std::make_shared<ProgressAction>(seconds, std::nullopt, percent);
}

IntervalPtr ProgressFromTo(float seconds, float from, float to) {
    return std::make_shared<ProgressAction>(seconds, from, to);
}

}  // namespace engine
