/*
 * Changes node properties and fires callbacks over time, with a manager that steps the running
 * actions. A factory returns a shared action; run() starts it and files it under a serial, and
 * update() steps it until isDone(). Timed actions turn elapsed seconds into progress from 0 to 1,
 * and composites mostly drive their parts directly through start(), update(t) and stop(). Starting
 * values are read in start(), so it has to come before the first update. Stopped entries are only
 * flagged, and update() drops them once its loop is over.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Error.h"
#include "engine/node/Node.h"
#include "engine/node/NodeHooks.h"

namespace engine {

// Keeps a plain pointer that owns nothing; overrides call this first, or target_ stays null.
void Action::start(Node* target) { target_ = target; }

// Resets the clock, so one object can be started again.
void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    started_ = true;
}

// A negative dt counts as 0, so elapsed time never runs backwards. With a duration of 0.5 s and
// two steps of 0.4 s, t is 0.8 and then 1.
void IntervalAction::step(float dt) {
    elapsed_ += std::max(0.0f, dt);
    float t = duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    // A zero-length action gets t = 1 on each step and keeps no time; the inherited isDone() holds
    // as 0 >= 0.
    if (duration_ <= 0) elapsed_ = 0;
    update(t);
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// An interval action made of a start function and an update function of progress.
class Tween final : public IntervalAction {
public:
    using Starter = std::function<std::function<void(Node*, float)>(Node*)>;
    Tween(float d, Starter starter) : IntervalAction(d), starter_(std::move(starter)) {}
    // starter_ reads the node's present state and returns the function that applies progress, so
    // each turn of a repeat begins from where the node is then.
    void start(Node* target) override {
        IntervalAction::start(target);
        apply_ = starter_(target);
    }
    void update(float t) override {
        // apply_ is empty for DelayTime, which only lets time pass.
        if (apply_ && target_) apply_(target_, t);
    }
    // Copies the starter and not apply_, so the copy reads its own start values when it is
    // started.
    ActionPtr clone() const override { return std::make_shared<Tween>(duration_, starter_); }

private:
    Starter starter_;
    std::function<void(Node*, float)> apply_;
};

// An instant action: fires once when its progress reaches 1.
class Instant final : public IntervalAction {
public:
    explicit Instant(std::function<void(Node*)> fn) : IntervalAction(0), fn_(std::move(fn)) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        fired_ = false;
    }
    void update(float t) override {
        if (t >= 1 && !fired_) {
            // Set before the call, so an update that re-enters from fn_ does not fire it twice.
            fired_ = true;
            if (fn_) fn_(target_);
        }
    }
    // The inherited test would already be true after start(), before the callback has run.
    bool isDone() const override { return fired_; }
    ActionPtr clone() const override { return std::make_shared<Instant>(fn_); }

private:
    std::function<void(Node*)> fn_;
    bool fired_ = false;
};

float lerp(float a, float b, float t) { return a + (b - a) * t; }

IntervalPtr cloneInterval(const IntervalPtr& a) {
    return std::static_pointer_cast<IntervalAction>(a->clone());
}

// Runs the parts one after another on a shared time line. next_ is the first part not yet finished
// and current_ the part last started, so a part is started and finished once per run.
class SequenceAction final : public IntervalAction {
public:
    // The base is initialised first, so the total is taken before the vector is moved from.
    explicit SequenceAction(std::vector<IntervalPtr> parts)
        : IntervalAction(totalOf(parts)), parts_(std::move(parts)) {}
    static float totalOf(const std::vector<IntervalPtr>& parts) {
        float d = 0;
        for (auto& p : parts) d += p->duration();
        return d;
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        next_ = 0;
        current_ = -1;
    }
    // One long step can finish several parts and enter the next. With parts of 1, 0 and 2 s and t
    // = 0.5, time is 1.5: the first two are brought to 1 and stopped, and the third starts and
    // gets 0.25.
    void update(float t) override {
        float time = t * duration_;
        float begin = 0;
        for (size_t i = 0; i < parts_.size(); ++i) {
            float d = parts_[i]->duration();
            float end = begin + d;
            // At t = 1 every part counts as reached, so rounding in the summed times cannot leave
            // the last one unfinished.
            bool reached = time >= end || t >= 1;
            if (static_cast<int>(i) >= next_) {
                if (time < begin && t < 1) break;
                if (current_ != static_cast<int>(i)) {
                    // Started only when its turn comes, so it reads the state the earlier parts
                    // left behind.
                    parts_[i]->start(target_);
                    current_ = static_cast<int>(i);
                }
                if (reached) {
                    parts_[i]->update(1);
                    parts_[i]->stop();
                    next_ = static_cast<int>(i) + 1;
                } else {
                    parts_[i]->update(d <= 0 ? 1 : (time - begin) / d);
                    break;
                }
            }
            begin = end;
        }
    }
    ActionPtr clone() const override {
        std::vector<IntervalPtr> copy;
        for (auto& p : parts_) copy.push_back(cloneInterval(p));
        return std::make_shared<SequenceAction>(std::move(copy));
    }

private:
    std::vector<IntervalPtr> parts_;
    int next_ = 0;
    int current_ = -1;
};

// Runs all parts from the same moment; the longest sets the length, and shorter ones are marked in
// done_ as they end.
class SpawnAction final : public IntervalAction {
public:
    explicit SpawnAction(std::vector<IntervalPtr> parts)
        : IntervalAction(maxOf(parts)), parts_(std::move(parts)) {}
    static float maxOf(const std::vector<IntervalPtr>& parts) {
        float d = 0;
        for (auto& p : parts) d = std::max(d, p->duration());
        return d;
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        done_.assign(parts_.size(), false);
        for (auto& p : parts_) p->start(target);
    }
    // With parts of 1 and 2 s, t = 0.5 gives time 1: the first gets 1 and is stopped, the second
    // gets 0.5. A zero-length part is finished by the first update.
    void update(float t) override {
        float time = t * duration_;
        for (size_t i = 0; i < parts_.size(); ++i) {
            if (done_[i]) continue;
            float d = parts_[i]->duration();
            float local = d <= 0 ? 1 : std::min(1.0f, time / d);
            parts_[i]->update(local);
            if (local >= 1) {
                done_[i] = true;
                parts_[i]->stop();
            }
        }
    }
    ActionPtr clone() const override {
        std::vector<IntervalPtr> copy;
        for (auto& p : parts_) copy.push_back(cloneInterval(p));
        return std::make_shared<SpawnAction>(std::move(copy));
    }

private:
    std::vector<IntervalPtr> parts_;
    std::vector<bool> done_;
};

// Plays the inner action times_ turns; finished_ counts the completed ones.
class RepeatAction final : public IntervalAction {
public:
    RepeatAction(IntervalPtr inner, unsigned times)
        : IntervalAction(inner->duration() * static_cast<float>(times)),
          inner_(std::move(inner)),
          times_(times) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        finished_ = 0;
        if (times_ > 0) inner_->start(target);
    }
    // For 3 turns and t = 0.5, total is 1.5: the first turn is closed, the second started and set
    // to 0.5. An instant body has length 0, so t is 1 on the first step and all its turns fire in
    // that step.
    void update(float t) override {
        // With no turns the inner action was never started, so it must not be updated.
        if (times_ == 0) return;
        float total = t * static_cast<float>(times_);
        while (finished_ < times_ && (total >= static_cast<float>(finished_ + 1) || t >= 1)) {
            inner_->update(1);
            inner_->stop();
            ++finished_;
            if (finished_ < times_) inner_->start(target_);
        }
        if (finished_ < times_) inner_->update(total - static_cast<float>(finished_));
    }
    ActionPtr clone() const override {
        return std::make_shared<RepeatAction>(cloneInterval(inner_), times_);
    }

private:
    IntervalPtr inner_;
    unsigned times_;
    unsigned finished_ = 0;
};

// Has no end, so it is an Action and not an IntervalAction: the composites cannot take it as a
// part.
class RepeatForeverAction final : public Action {
public:
    explicit RepeatForeverAction(IntervalPtr inner) : inner_(std::move(inner)) {}
    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
        pos_ = carry_ = 0;  // a restarted action begins a fresh turn
    }
    // pos_ is the time into the current turn, carry_ the time not yet spent. With a 1 s body at
    // pos_ 0.75 and dt 1.5, the loop closes two turns (0.25 s and 1 s) and leaves 0.25 s, so no
    // time is lost between turns.
    void step(float dt) override {
        float d = inner_->duration();
        // Without this case d - pos_ would stay 0 and the loop below would not end.
        if (d <= 0) {
            // An instant body runs once a frame.
            inner_->step(dt);
            // Clears the fired state, or an instant body would run only once.
            inner_->start(target_);
            return;
        }
        carry_ += std::max(0.0f, dt);
        // Whole turns that fit into this step, then the remainder.
        while (carry_ >= d - pos_) {
            carry_ -= d - pos_;
            inner_->update(1);
            inner_->stop();
            inner_->start(target_);
            pos_ = 0;
        }
        pos_ += carry_;
        carry_ = 0;
        inner_->update(pos_ / d);
    }
    bool isDone() const override { return false; }
    float duration() const override { return INFINITY; }
    ActionPtr clone() const override {
        return std::make_shared<RepeatForeverAction>(cloneInterval(inner_));
    }

private:
    IntervalPtr inner_;
    float pos_ = 0;
    float carry_ = 0;
};

class EaseAction final : public IntervalAction {
public:
    EaseAction(IntervalPtr inner, std::function<float(float)> curve)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }
    // The curve may leave the range 0 to 1 and its value is passed on unclamped, which lets
    // elastic eases overshoot. The end is forced to 1 because a curve may stop short:
    // EaseExponentialIn gives 0.999 there.
    void update(float t) override { inner_->update(t >= 1 ? 1 : curve_(t)); }
    void stop() override { inner_->stop(); }
    ActionPtr clone() const override {
        return std::make_shared<EaseAction>(cloneInterval(inner_), curve_);
    }

private:
    IntervalPtr inner_;
    std::function<float(float)> curve_;
};

// Swings wider and wider before arriving. With period 0.3, t = 0.85 gives about -0.35, behind the
// start.
float elasticIn(float t, float period) {
    if (t == 0 || t == 1) return t;
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

// Overshoots first and then settles: with period 0.3, t = 0.15 gives about 1.35.
float elasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// The two halves meet at 0.5: there the shifted t is 0, the sine is -1, and the last formula gives
// -0.5 + 1.
float elasticInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    t *= 2;
    float s = period / 4;
    t -= 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}

}  // namespace

IntervalPtr DelayTime(float seconds) {
    return std::make_shared<Tween>(seconds, [](Node*) { return nullptr; });
}

IntervalPtr MoveTo(float seconds, Vec2 to) {
    return std::make_shared<Tween>(seconds, [to](Node* n) {
        Vec2 from = n->getPosition();
        return [from, to](Node* node, float t) {
            node->setPosition(lerp(from.x, to.x, t), lerp(from.y, to.y, t));
        };
    });
}

// Sets from + delta * t and adds nothing to the current position, so two moves running together on
// one node overwrite each other and their deltas do not add up.
IntervalPtr MoveBy(float seconds, Vec2 delta) {
    return std::make_shared<Tween>(seconds, [delta](Node* n) {
        Vec2 from = n->getPosition();
        return [from, delta](Node* node, float t) { node->setPosition(from + delta * t); };
    });
}

IntervalPtr ScaleTo(float seconds, float scale) { return ScaleTo(seconds, scale, scale); }

IntervalPtr ScaleTo(float seconds, float sx, float sy) {
    return std::make_shared<Tween>(seconds, [sx, sy](Node* n) {
        float fx = n->getScaleX(), fy = n->getScaleY();
        return [=](Node* node, float t) { node->setScale(lerp(fx, sx, t), lerp(fy, sy, t)); };
    });
}

IntervalPtr ScaleBy(float seconds, float scale) {
    return std::make_shared<Tween>(seconds, [scale](Node* n) {
        float fx = n->getScaleX(), fy = n->getScaleY();
        return [=](Node* node, float t) {
            node->setScale(lerp(fx, fx * scale, t), lerp(fy, fy * scale, t));
        };
    });
}

// Rounds to the nearest whole opacity: from 255 to 0, halfway is 127.5 and becomes 128.
IntervalPtr FadeTo(float seconds, int opacity) {
    return std::make_shared<Tween>(seconds, [opacity](Node* n) {
        float from = static_cast<float>(n->getOpacity());
        return [from, opacity](Node* node, float t) {
            node->setOpacity(
                static_cast<int>(std::lround(lerp(from, static_cast<float>(opacity), t))));
        };
    });
}

IntervalPtr FadeIn(float seconds) { return FadeTo(seconds, 255); }
IntervalPtr FadeOut(float seconds) { return FadeTo(seconds, 0); }

// Does not look for the shorter way round: from 350 to 10 it turns back by 340 degrees.
IntervalPtr RotateTo(float seconds, float degrees) {
    return std::make_shared<Tween>(seconds, [degrees](Node* n) {
        float from = n->getRotation();
        return [from, degrees](Node* node, float t) { node->setRotation(lerp(from, degrees, t)); };
    });
}

IntervalPtr RotateBy(float seconds, float degrees) {
    return std::make_shared<Tween>(seconds, [degrees](Node* n) {
        float from = n->getRotation();
        return [from, degrees](Node* node, float t) { node->setRotation(from + degrees * t); };
    });
}

// Blends from the stored start colour; blending from the current one would compound from frame to
// frame.
IntervalPtr TintTo(float seconds, Color3B to) {
    return std::make_shared<Tween>(seconds, [to](Node* n) {
        Color3B from = n->getColor();
        return [from, to](Node* node, float t) {
            auto mix = [t](unsigned char a, unsigned char b) {
                return static_cast<unsigned char>(std::lround(lerp(a, b, t)));
            };
            node->setColor({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)});
        };
    });
}

IntervalPtr CallFunc(std::function<void()> fn) {
    return std::make_shared<Instant>([fn = std::move(fn)](Node*) {
        if (fn) fn();
    });
}

IntervalPtr CallFuncN(std::function<void(Node*)> fn) {
    return std::make_shared<Instant>(std::move(fn));
}

// The removal happens inside the action's own step, which is one reason update() checks its entry
// again afterwards.
IntervalPtr RemoveSelf() {
    return std::make_shared<Instant>([](Node* n) {
        if (n) n->removeFromParent();
    });
}

IntervalPtr Show() {
    return std::make_shared<Instant>([](Node* n) {
        if (n) n->setVisible(true);
    });
}

IntervalPtr Hide() {
    return std::make_shared<Instant>([](Node* n) {
        if (n) n->setVisible(false);
    });
}

IntervalPtr Sequence(std::vector<IntervalPtr> actions) {
    return std::make_shared<SequenceAction>(std::move(actions));
}
IntervalPtr Spawn(std::vector<IntervalPtr> actions) {
    return std::make_shared<SpawnAction>(std::move(actions));
}
// The duration is read in the constructor, so action must not be null.
IntervalPtr Repeat(IntervalPtr action, unsigned times) {
    return std::make_shared<RepeatAction>(std::move(action), times);
}
ActionPtr RepeatForever(IntervalPtr action) {
    return std::make_shared<RepeatForeverAction>(std::move(action));
}

IntervalPtr EaseElasticIn(IntervalPtr a, float period) {
    return std::make_shared<EaseAction>(std::move(a),
                                        [period](float t) { return elasticIn(t, period); });
}
IntervalPtr EaseElasticOut(IntervalPtr a, float period) {
    return std::make_shared<EaseAction>(std::move(a),
                                        [period](float t) { return elasticOut(t, period); });
}
IntervalPtr EaseElasticInOut(IntervalPtr a, float period) {
    return std::make_shared<EaseAction>(std::move(a),
                                        [period](float t) { return elasticInOut(t, period); });
}
// Just above t = 0 the value is slightly negative, as 2^-10 is about 0.00098 and 0.001 is taken
// off.
IntervalPtr EaseExponentialIn(IntervalPtr a) {
    return std::make_shared<EaseAction>(std::move(a), [](float t) {
        return t == 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1)) - 0.001f;
    });
}
// Rises steeply: t = 0.1 already gives 0.5.
IntervalPtr EaseExponentialOut(IntervalPtr a) {
    return std::make_shared<EaseAction>(
        std::move(a), [](float t) { return t == 1 ? 1.0f : -std::pow(2.0f, -10 * t) + 1; });
}
// The halves meet at 0.5: 0.5 * 2^0 from below and 0.5 * (-1 + 2) from above.
IntervalPtr EaseExponentialInOut(IntervalPtr a) {
    return std::make_shared<EaseAction>(std::move(a), [](float t) {
        if (t == 0 || t == 1) return t;
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (t * 2 - 1));
        return 0.5f * (-std::pow(2.0f, -10 * (t * 2 - 1)) + 2);
    });
}
// Quick first and slow at the end: t = 0.5 gives about 0.71.
IntervalPtr EaseSineOut(IntervalPtr a) {
    return std::make_shared<EaseAction>(std::move(a),
                                        [](float t) { return std::sin(t * kPi / 2); });
}

// Both hooks capture this, so the destructor has to remove them before the manager is gone.
ActionManager::ActionManager() {
    hooks_ =
        addNodeHooks({[this](Node& n) { stopAll(&n); }, [this](uint64_t id) { stopAllOf(id); }});
}

ActionManager::~ActionManager() { removeNodeHooks(hooks_); }

// The serial must be in items_, as the search result is used without an end check. byNode_
// guarantees this: it lists only entries that are not flagged, and only flagged ones are erased.
ActionManager::Item& ActionManager::itemOf(uint64_t serial) {
    return *std::lower_bound(items_.begin(), items_.end(), serial,
                             [](const Item& it, uint64_t s) { return it.serial < s; });
}

// Only flags the entries, so it can be called from inside a step without shifting the indexes
// update() is using. The actions' own stop() is not called.
void ActionManager::stopAllOf(uint64_t nodeId) {
    auto it = byNode_.find(nodeId);
    if (it == byNode_.end()) return;
    for (uint64_t serial : it->second) itemOf(serial).removed = true;
    byNode_.erase(it);
}

void ActionManager::forget(uint64_t nodeId, uint64_t serial) {
    auto it = byNode_.find(nodeId);
    if (it == byNode_.end()) return;
    std::erase(it->second, serial);
    if (it->second.empty()) byNode_.erase(it);
}

// Start values are taken here, but an instant action fires only at a later update. The action
// object holds its target and progress, so use clone() to run the same one on two nodes at once.
void ActionManager::run(Node* node, ActionPtr action) {
    if (!node || !action) return;
    action->start(node);
    const uint64_t serial = nextSerial_++;
    items_.push_back({node->id(), std::move(action), serial});
    byNode_[node->id()].push_back(serial);
}

void ActionManager::stopAll(Node* node) {
    if (node) stopAllOf(node->id());
}

// Untagged actions carry -1, so passing -1 stops all of those on the node.
void ActionManager::stopByTag(Node* node, int tag) {
    if (!node) return;
    auto it = byNode_.find(node->id());
    if (it == byNode_.end()) return;
    std::erase_if(it->second, [&](uint64_t serial) {
        Item& item = itemOf(serial);
        if (item.action->tag != tag) return false;
        item.removed = true;
        return true;
    });
    if (it->second.empty()) byNode_.erase(it);
}

// Counts what was passed to run(): a Sequence is one, however many parts it has. Stopped actions
// drop out at once, though their entries may still be in items_.
size_t ActionManager::runningCount(const Node* node) const {
    if (!node) return 0;
    auto it = byNode_.find(node->id());
    return it == byNode_.end() ? 0 : it->second.size();
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Fixed before the loop: an action run by a callback lands behind count and gets its first
    // step in the next update.
    size_t count = items_.size();
    for (size_t i = 0; i < count && i < items_.size(); ++i) {
        if (items_[i].removed) continue;
        Node* node = findNodeById(items_[i].nodeId);
        if (!node) {
            // Flags this entry along with the others of the vanished node, so the later ones are
            // skipped.
            stopAllOf(items_[i].nodeId);
            continue;
        }
        // Time stands still for a node outside the running scene; its actions stay and go on
        // later.
        if (!node->isRunning()) continue;
        // A local copy keeps the action alive if its step clears the list, and entries are indexed
        // anew because a push_back can move them.
        ActionPtr action = items_[i].action;
        NodeCallbackGuard hold(node);
        guarded("action", [&] { action->step(dt); });
        // The step may have stopped this action or called clear() and run others, so the entry
        // must still be the same one before it is flagged.
        if (action->isDone() && i < items_.size() && items_[i].action == action &&
            !items_[i].removed) {
            items_[i].removed = true;
            forget(items_[i].nodeId, items_[i].serial);
        }
    }
    updating_ = false;
    // Erasing keeps the order, so items_ stays sorted for itemOf().
    std::erase_if(items_, [](const Item& it) { return it.removed; });
}

// Both containers go together, or byNode_ would name serials that itemOf() cannot find.
// nextSerial_ is not reset.
void ActionManager::clear() {
    items_.clear();
    byNode_.clear();
}

ActionManager& actionManager() {
    static ActionManager m;
    return m;
}

void runAction(Node* node, ActionPtr action) { actionManager().run(node, std::move(action)); }
void stopAllActions(Node* node) { actionManager().stopAll(node); }
size_t numberOfRunningActions(const Node* node) { return actionManager().runningCount(node); }

}  // namespace engine
