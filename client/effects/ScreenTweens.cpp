#include "client/effects/ScreenTweens.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr int kBackdropTag = 99999;
// Above this value a fade leaves the backdrop as it is.
constexpr int kBackdropFollows = 128;
constexpr int kOpaque = 255;

constexpr double kPopStart = 0.4;
constexpr double kOvershoot = 1.2;
constexpr double kFastFactor = 1.5;
constexpr int kShowFadeStep = 10;
constexpr double kShowZoomStep = 0.05;

constexpr double kShinePhaseStep = 0.05;
constexpr double kShineHalf = 127;
constexpr double kLockSeconds = 0.5;

using Callback = std::function<void()>;

void applyFade(engine::Node* node, int value) {
    if (value > kBackdropFollows) {
        setOpacity(node, value, kBackdropTag);
    } else {
        setOpacity(node, value);
    }
}

void call(const Callback& fn) {
    if (fn) fn();
}

// v from `from` by step each frame, applied before it moves; ends once it reaches `to`.
int fade(engine::Node* node, int from, int to, int step, Callback onDone, const char* comment) {
    if (!node) return 0;
    if (step <= 0) {
        // Never reaching its end, it would hold its node until the node left the scene.
        if (to == kOpaque) setOpacity(node, kBackdropFollows);
        applyFade(node, to);
        call(onDone);
        return 0;
    }
    const int delta = to > from ? step : -step;
    engine::Ref<engine::Node> held(node);
    int v = from;
    return Timer_Create(
        [held, v, to, delta, onDone = std::move(onDone)]() mutable -> bool {
            if (!held->getParent()) return false;
            applyFade(held.get(), v);
            v += delta;
            if (delta > 0 ? v < to : v > to) return true;
            call(onDone);
            return false;
        },
        std::string(comment));
}

// The children a zoom animates: all but the backdrop.
std::vector<engine::Ref<engine::Node>> animatedChildren(engine::Node* panel) {
    std::vector<engine::Ref<engine::Node>> out;
    for (const engine::Ref<engine::Node>& child : panel->getChildren()) {
        if (child->getTag() != kBackdropTag) out.push_back(child);
    }
    return out;
}

void setScale(engine::Node* node, double s) { node->setScale(static_cast<float>(s)); }

// One stretch of a child's zoom, on a frame timer of its own. Each frame the scale is set,
// then: a turning stretch moves it by `by` while it is short of `until`, and the frame that
// finds it there hands over to the next stretch (whose timer starts on the next frame); the
// last stretch moves it by `by` and, once that reaches `until`, sets `until` and calls back.
// Any stretch ends without more once the panel has no parent.
struct Stretch {
    double by;
    double until;
    bool last;
};

void runStretches(engine::Ref<engine::Node> panel, engine::Ref<engine::Node> child, double s,
                  std::vector<Stretch> stretches, size_t at, std::shared_ptr<Callback> onDone,
                  const char* comment) {
    Timer_Create(
        [panel, child, s, stretches, at, onDone, comment]() mutable -> bool {
            if (!panel->getParent()) return false;
            const Stretch& st = stretches[at];
            setScale(child.get(), s);
            if (!st.last) {
                if (st.by > 0 ? s < st.until : s > st.until) {
                    s += st.by;
                    return true;
                }
            } else {
                s += st.by;
                if (st.by > 0 ? s < st.until : s > st.until) return true;
                setScale(child.get(), st.until);
                call(*onDone);
                return false;
            }
            runStretches(panel, child, s, stretches, at + 1, onDone, comment);
            return false;
        },
        std::nullopt, std::nullopt, std::string(comment), 0);
}

// Every child from `start` through the stretches, or straight to its end scale when the step
// would never get there.
bool zoom(engine::Node* panel, double step, double start, double end,
          const std::vector<Stretch>& stretches, Callback onDone, const char* comment) {
    if (!panel) return false;
    engine::Ref<engine::Node> held(panel);
    auto done = std::make_shared<Callback>(std::move(onDone));
    for (engine::Ref<engine::Node>& child : animatedChildren(panel)) {
        ChangeAnchor(child.get(), 0.5f, 0.5f);
        if (step <= 0) {
            setScale(child.get(), end);
            call(*done);
            continue;
        }
        setScale(child.get(), start);
        runStretches(held, child, start, stretches, 0, done, comment);
    }
    return true;
}

struct ShineState {
    std::unordered_map<uint64_t, int> timers;  // node id -> pulse timer
    double phase = 0;
};

ShineState& shine() {
    static ShineState s;
    return s;
}

}  // namespace

int UI_FadeIn(engine::Node* node, int step, std::function<void()> onDone) {
    if (node && step > 0) setOpacity(node, 0);
    return fade(node, 0, kOpaque, step, std::move(onDone), "FadeIn");
}

int UI_FadeOut(engine::Node* node, int step, std::function<void()> onDone) {
    return fade(node, kOpaque, 0, step, std::move(onDone), "FadeOut");
}

bool UI_Zoom(engine::Node* panel, double step, std::function<void()> onDone) {
    return zoom(panel, step, kPopStart, 1,
                {{kFastFactor * step, kOvershoot, false}, {-step, 1, true}}, std::move(onDone),
                "Zoom");
}

bool UI_Zoom_Out(engine::Node* panel, double step, std::function<void()> onDone) {
    return zoom(panel, step, 1, kPopStart,
                {{step, kOvershoot, false}, {-kFastFactor * step, kPopStart, true}},
                std::move(onDone), "Zoom");
}

void UI_ShowMode_1(engine::Node* panel) {
    UI_FadeIn(panel, kShowFadeStep);
    UI_Zoom(panel, kShowZoomStep);
}

void UI_HideMode_1(engine::Node* panel, std::function<void()> onDone) {
    UI_Zoom_Out(panel, kShowZoomStep);
    UI_FadeOut(panel, kShowFadeStep, std::move(onDone));
}

bool UI_Min(engine::Node* panel, double step, std::function<void()> onDone) {
    return zoom(panel, step, 1, 0, {{-step, 0, true}}, std::move(onDone), "最小化UI_Min");
}

bool UI_ZoomTo(engine::Node* node, double speed, double target, std::function<void()> onDone) {
    if (!node) return false;
    double s = node->getScale();
    const double rate = target < s ? -std::fabs(speed) : std::fabs(speed);
    if (rate == 0) {
        // Towards a smaller scale it would never arrive.
        setScale(node, target);
        call(onDone);
        return true;
    }
    engine::Ref<engine::Node> held(node);
    Timer_Create(
        [held, s, rate, target, onDone = std::move(onDone)](double dt) mutable -> bool {
            if (!held->getParent()) return false;
            setScale(held.get(), s);
            s += rate * dt;
            if (rate > 0 ? s < target : s > target) return true;
            setScale(held.get(), target);
            call(onDone);
            return false;
        },
        std::string("ZoomTo"));
    return true;
}

bool UI_Shine(engine::Node* node) {
    if (!node) return false;
    const engine::NodeHandle handle(node);
    auto own = std::make_shared<int>(0);
    *own = Timer_Create(
        [handle, own]() -> bool {
            engine::Node* n = handle.get();
            if (!n || !n->isRunning() || !n->isVisible()) {
                // The node's entry names this pulse unless a later pulse took it over.
                auto& timers = shine().timers;
                auto it = timers.find(handle.id());
                if (it != timers.end() && it->second == *own) timers.erase(it);
                return false;
            }
            shine().phase += kShinePhaseStep;
            n->setOpacity(static_cast<int>(kShineHalf * (std::sin(shine().phase) + 1)));
            return true;
        },
        std::string("UI_Shine"));
    shine().timers[handle.id()] = *own;
    return true;
}

bool UI_Shine_Close(engine::Node* node) {
    if (!node) return false;
    auto& timers = shine().timers;
    if (auto it = timers.find(node->id()); it != timers.end()) {
        Timer_Delete(it->second);
        timers.erase(it);
    }
    return true;
}

void UI_LockBtn(engine::Widget* widget) {
    if (!widget) return;
    widget->setTouchEnabled(false);
    const engine::NodeHandle handle(widget);
    Timer_Create(
        [handle] {
            if (auto* w = dynamic_cast<engine::Widget*>(handle.get())) w->setTouchEnabled(true);
        },
        kLockSeconds, 0.0, std::string("LockBtn"));
}

void resetScreenTweens() { shine() = ShineState{}; }

}  // namespace client
