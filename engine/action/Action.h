// Timed actions on nodes: they advance only while their node is in the running scene, and
// die with it (or when it is removed with cleanup).
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

class Action {
public:
    virtual ~Action() = default;
    virtual void start(Node* target);
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() {}
    // A fresh copy with the same parameters, not started.
    virtual ActionPtr clone() const = 0;
    // The whole length in seconds (infinite for repeat-forever).
    virtual float duration() const { return 0; }
    Node* target() const { return target_; }
    int tag = -1;

protected:
    Node* target_ = nullptr;
};

// An action of fixed length whose state is a function of progress t in [0, 1].
class IntervalAction : public Action {
public:
    explicit IntervalAction(float d) : duration_(d > 0 ? d : 0) {}
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_ && started_; }
    float duration() const override { return duration_; }
    // Sets progress t; the composite actions drive their parts through it.
    virtual void update(float t) = 0;

protected:
    float duration_;
    float elapsed_ = 0;
    bool started_ = false;
    bool firstStep_ = true;
};

using IntervalPtr = std::shared_ptr<IntervalAction>;

IntervalPtr DelayTime(float seconds);
IntervalPtr MoveTo(float seconds, Vec2 to);
IntervalPtr MoveBy(float seconds, Vec2 delta);
IntervalPtr ScaleTo(float seconds, float scale);
IntervalPtr ScaleTo(float seconds, float sx, float sy);
IntervalPtr ScaleBy(float seconds, float scale);
IntervalPtr FadeIn(float seconds);
IntervalPtr FadeOut(float seconds);
IntervalPtr FadeTo(float seconds, int opacity);
IntervalPtr RotateTo(float seconds, float degrees);
IntervalPtr RotateBy(float seconds, float degrees);
IntervalPtr TintTo(float seconds, Color3B color);
// Instant actions.
IntervalPtr CallFunc(std::function<void()> fn);
IntervalPtr CallFuncN(std::function<void(Node*)> fn);
IntervalPtr RemoveSelf();
IntervalPtr Show();
IntervalPtr Hide();
// Composites.
IntervalPtr Sequence(std::vector<IntervalPtr> actions);
IntervalPtr Spawn(std::vector<IntervalPtr> actions);
IntervalPtr Repeat(IntervalPtr action, unsigned times);
ActionPtr RepeatForever(IntervalPtr action);
// Eases.
IntervalPtr EaseElasticIn(IntervalPtr action, float period = 0.3f);
IntervalPtr EaseElasticOut(IntervalPtr action, float period = 0.3f);
IntervalPtr EaseElasticInOut(IntervalPtr action, float period = 0.3f);
IntervalPtr EaseExponentialIn(IntervalPtr action);
IntervalPtr EaseExponentialOut(IntervalPtr action);
IntervalPtr EaseExponentialInOut(IntervalPtr action);
IntervalPtr EaseSineOut(IntervalPtr action);

// The running actions of every node.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    void run(Node* node, ActionPtr action);
    void stopAll(Node* node);
    void stopByTag(Node* node, int tag);
    size_t runningCount(const Node* node) const;
    // Advances every action whose node is in the running scene.
    void update(float dt);
    void clear();

private:
    struct Item {
        uint64_t nodeId;
        ActionPtr action;
        uint64_t serial;  // rises with each run: items_ stays sorted by it
        bool removed = false;
    };
    Item& itemOf(uint64_t serial);
    void stopAllOf(uint64_t nodeId);
    void forget(uint64_t nodeId, uint64_t serial);

    // Every action in the order it was run; stopped ones leave at the end of an update.
    std::vector<Item> items_;
    // The serials of each node's actions that have not stopped, so that stopping a node's
    // actions costs what the node has, whatever runs elsewhere.
    std::unordered_map<uint64_t, std::vector<uint64_t>> byNode_;
    uint64_t nextSerial_ = 0;
    int hooks_ = 0;
    bool updating_ = false;
};

ActionManager& actionManager();

// Shorthands over actionManager().
void runAction(Node* node, ActionPtr action);
void stopAllActions(Node* node);
size_t numberOfRunningActions(const Node* node);

}  // namespace engine
