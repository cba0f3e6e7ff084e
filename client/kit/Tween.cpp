/*
 * Animates nodes by frame timers that ask for permission on every frame. RunAction clears the
 * marks of the node's subtree, packs its arguments into a shared Tween and hands it to startTween,
 * at once or after the delay, which picks the starter for the kind. Each starter creates a timer
 * whose callback owns the running values and first calls liveNode. The set of marks is the only
 * link between KillAction and the timers: nothing is deleted, a callback just finds its mark gone
 * and returns false.
 */
#include "client/kit/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "client/frame/DebugLog.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "engine/core/Log.h"
#include "engine/node/Node.h"
#include "engine/node/NodeHooks.h"

namespace client {
namespace {

constexpr const char* kTag = "tween";
// The ratio used in place of one outside 0 to 1.
constexpr double kFallbackRatio = 0.9;

// The ids of marked nodes. The hook is registered once, on the first call, and since every access
// goes through here no mark can exist before it.
std::unordered_set<uint64_t>& marks() {
    static std::unordered_set<uint64_t> m;
    // The mark of a destroyed node goes with it.
    static const int hooks = engine::addNodeHooks({nullptr, [](uint64_t id) { m.erase(id); }});
    (void)hooks;
    return m;
}

void mark(const engine::Node* node) { marks().insert(node->id()); }

// The node of a tween while it may go on: alive, marked and in a parent.
engine::Node* liveNode(const engine::NodeHandle& handle) {
    engine::Node* node = handle.get();
    if (!node || !marks().contains(node->id()) || !node->getParent()) return nullptr;
    return node;
}

void clearMarks(engine::Node* node) {
    for (const engine::Ref<engine::Node>& child : node->getChildren()) clearMarks(child.get());
    marks().erase(node->id());
}

// Held by shared_ptr in the timer callbacks, so the parameters and done outlive RunAction and last
// until the final callback is released.
struct Tween {
    std::string kind;
    engine::NodeHandle node;
    std::function<void()> done;
    TweenParam p1;
    std::optional<double> p2, p3;
};

void finish(const Tween& t) {
    if (t.done) t.done();
}

// The speed and gain are split along the vector: (3, 4) at speed 10 steps by (6, 8) a frame. Each
// axis runs until its remainder reaches or crosses zero, and the last step is taken whole: (100,
// 0) at speed 30 without gain leaves 70, 40, 10, -20, and the fifth frame calls done. A non-zero
// vector needs a positive speed or gain to get there.
void startMove(const std::shared_ptr<Tween>& t) {
    if (!t->p1.vector || !t->p2 || !t->p3) {
        engine::logError(kTag, "RunAction Move needs a vector, a speed and an acceleration");
        return;
    }
    const double vx = t->p1.vector->x, vy = t->p1.vector->y;
    const double length = std::hypot(vx, vy);
    struct State {
        double stepX = 0, stepY = 0, accX = 0, accY = 0, remX, remY;
        bool negX, negY;
    };
    // The signs are those of the whole vector, kept because a remainder changes sign when the last
    // step passes the goal.
    auto s = std::make_shared<State>(State{.remX = vx, .remY = vy, .negX = vx < 0, .negY = vy < 0});
    // A zero vector has nothing left on either axis and ends on its first frame.
    if (length > 0) {
        s->stepX = *t->p2 * vx / length;
        s->stepY = *t->p2 * vy / length;
        s->accX = *t->p3 * vx / length;
        s->accY = *t->p3 * vy / length;
    }
    Timer_Create(
        [t, s](double dt) {
            engine::Node* node = liveNode(t->node);
            if (!node) return false;
            bool moved = false;
            if (s->negX ? s->remX < 0 : s->remX > 0) {
                node->setPositionX(static_cast<float>(node->getPositionX() + s->stepX));
                s->remX -= s->stepX;
                // Set even when the step is 0, so a move with start speed 0 survives its first
                // frame and picks up speed from the gain.
                moved = true;
            }
            if (s->negY ? s->remY < 0 : s->remY > 0) {
                node->setPositionY(static_cast<float>(node->getPositionY() + s->stepY));
                s->remY -= s->stepY;
                moved = true;
            }
            // Only the gain is scaled by the frame time; the step itself is per frame, so the pace
            // follows the frame rate.
            s->stepX += s->accX * dt;
            s->stepY += s->accY * dt;
            if (moved) return true;
            finish(*t);
            return false;
        },
        0, -1, "RunAction_Move", 0);
}

enum class Property { Opacity, ScaleX, ScaleY, Scale };

// What sets the four approaching kinds apart; startApproach holds the motion they share. badRatio
// is the message logged for an unusable ratio, and comment is the timer's label.
struct Approach {
    Property property;
    double threshold;  // the tween ends once the remainder squared is at most this
    const char* badRatio;
    const char* comment;
};

double valueOf(const engine::Node& node, Property p) {
    switch (p) {
        case Property::Opacity: return node.getOpacity();
        case Property::ScaleX: return node.getScaleX();
        case Property::ScaleY: return node.getScaleY();
        case Property::Scale: return node.getScale();
    }
    return 0;
}

void apply(engine::Node* node, Property p, double value) {
    switch (p) {
        case Property::Opacity:
            // Reaches the whole subtree through the opacity cache, without force, so a branch
            // whose cached value already matches is skipped. The clamp keeps targets outside 0 to
            // 255 usable.
            setOpacity(node, static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0))));
            return;
        case Property::ScaleX: node->setScaleX(static_cast<float>(value)); return;
        case Property::ScaleY: node->setScaleY(static_cast<float>(value)); return;
        case Property::Scale: node->setScale(static_cast<float>(value)); return;
    }
}

void startApproach(const std::shared_ptr<Tween>& t, const Approach& a) {
    engine::Node* node = t->node.get();
    if (!node) return;
    if (!t->p1.number) {
        engine::logError(kTag, "RunAction ", t->kind, " needs a target value");
        return;
    }
    const double target = *t->p1.number;
    double ratio = t->p2.value_or(-1);
    // Written as a negation so that NaN fails it too; a missing ratio arrives as -1 and takes the
    // fallback. A ratio of 1 passes, but then the difference never shrinks and only a lost mark
    // ends the tween.
    if (!(ratio >= 0 && ratio <= 1)) {
        cclog(a.badRatio);
        ratio = kFallbackRatio;
    }
    // Measured once, after any delay, and kept as a double rather than read back each frame.
    // Rounded opacities would stall: 3 times 0.85 is 2.55, which rounds to 3 again.
    auto remainder = std::make_shared<double>(valueOf(*node, a.property) - target);
    Timer_Create(
        [t, a, target, ratio, remainder](double) {
            engine::Node* n = liveNode(t->node);
            if (!n) return false;
            apply(n, a.property, target + *remainder);
            *remainder *= ratio;
            // Squared so that rising and falling values share one test. A fade from 255 to 0 at
            // ratio 0.85 ends on frame 49, when the remainder falls below 0.1; the opacity written
            // there is already 0.
            if (*remainder * *remainder > a.threshold) return true;
            finish(*t);
            return false;
        },
        0, -1, a.comment, 0);
}

// Turns from angle 0, whatever rotation the node had, and has no end of its own, so done is never
// called.
void startSpin(const std::shared_ptr<Tween>& t) {
    if (!t->p1.number) {
        engine::logError(kTag, "RunAction Rot needs degrees per frame");
        return;
    }
    const double step = *t->p1.number;
    auto angle = std::make_shared<double>(0);
    Timer_Create(
        [t, step, angle](double) {
            engine::Node* n = liveNode(t->node);
            if (!n) return false;
            *angle += step;
            // Starts over at 0 instead of carrying the excess: with steps of 50, 350 is followed
            // by 0, not 40.
            if (*angle > 360) *angle = 0;
            n->setRotation(static_cast<float>(*angle));
            return true;
        },
        0, -1, "转圈", 0);
}

void startTween(const std::shared_ptr<Tween>& t) {
    // A delayed tween may find its node destroyed by now.
    if (!t->node.alive()) return;
    const std::string& k = t->kind;
    if (k == "Move") {
        startMove(t);
    } else if (k == "TransTo") {
        startApproach(
            t, {Property::Opacity, 0.01,
                "error:不合法的RunAction-TransTo的速率变化，取值范围在(0,1)", "RunAction_TransTo"});
    } else if (k == "ScaleX") {
        startApproach(
            t, {Property::ScaleX, 0.005,
                "error:不合法的RunAction-ScaleX的速率变化，取值范围在(0,1)", "RunAction_ScaleTo"});
    } else if (k == "ScaleY") {
        startApproach(
            t, {Property::ScaleY, 0.01, "error:不合法的RunAction-ScaleY的速率变化，取值范围在(0,1)",
                "RunAction_ScaleTo"});
    } else if (k == "ScaleTo") {
        startApproach(
            t, {Property::Scale, 0.01, "error:不合法的RunAction-Scale的速率变化，取值范围在(0,1)",
                "RunAction_ScaleTo"});
    } else if (k == "Rot") {
        startSpin(t);
    } else {
        cclog("error:RunAction没有以下指令：" + k);
    }
}

}  // namespace

void RunAction(const std::string& kind, engine::Node* node, double delay,
               std::function<void()> done, TweenParam p1, std::optional<double> p2,
               std::optional<double> p3, std::optional<double>, std::optional<double>) {
    if (!node) {
        cclog("error:RunAction()第一个参数非法！");
        return;
    }
    KillAction(node);
    auto tween =
        std::make_shared<Tween>(Tween{kind, engine::NodeHandle(node), std::move(done), p1, p2, p3});
    if (delay == 0) {
        startTween(tween);
    } else {
        // KillAction does not cancel this wait. The tween still starts, and its first frame stops
        // it unless the node has been marked again meanwhile.
        Timer_Create(
            [tween] {
                startTween(tween);
                return false;
            },
            delay, 0, "启动特效", 0);
    }
    // After the start, so that a tween started at once finds the mark on its first frame.
    mark(node);
}

void KillAction(engine::Node* node) {
    if (node) clearMarks(node);
}

// A mark stays after a tween has reached its end, so true does not prove that one is running.
bool isTweenMarked(const engine::Node* node) { return node && marks().contains(node->id()); }

void resetTweens() { marks().clear(); }

}  // namespace client
