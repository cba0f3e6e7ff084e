/*
 * Runs the timed frame animations: play() checks the request, builds the root with its sprite, and
 * hands a TimedPlay to a frame timer whose callback is tick(). On each call tick() decides whether
 * the play freezes, waits, steps or ends, and a false from it ends the play. Plays share only the
 * pause flags and speed factors in owners(), looked up by owner tag in the tick, so a change
 * reaches running plays at their next tick. The public functions start a play in one of the two
 * root forms, work out its arguments, or read and edit those two maps.
 */
#include "client/effects/Animation.h"

#include <map>
#include <memory>

#include "client/frame/DebugLog.h"
#include "client/frame/Timer.h"

namespace client {
namespace {

// Loops at or above this count play without end in practice.
constexpr int64_t kEndlessLoops = 9999999;
// Endless loops past this count may freeze.
constexpr int64_t kFreezableLoops = 10000;
// Plays of this many loops or more run at a timer level of their own.
constexpr int64_t kLongLoops = 99999;
constexpr int kLongLoopLevel = 9;
// Scaled seconds gathered before a tick may step.
constexpr double kStepGate = 0.016;
// Below this averaged frame rate freezable plays freeze.
constexpr int kFreezeFps = 30;
constexpr double kHeldFrameSeconds = 9999999;

// A tag without an entry plays at speed 1, so the maps hold only tags that were paused, resumed or
// given a factor.
struct Owners {
    std::map<AnimationOwner, bool> plays;
    std::map<AnimationOwner, double> speeds;
};

Owners& owners() {
    static Owners o;
    return o;
}

struct TimedPlay {
    AnimationFrames frames;
    size_t index = 1;  // from 1; frames.size() + 1 once past the last
    size_t drawn = 0;  // 0: none yet
    // Unscaled seconds gathered for the current frame, counted only in ticks that pass the gate.
    double clock = 0;
    double gate = 0;
    // Passes still to come after the running one.
    int64_t loopsLeft = 0;
    std::optional<double> lifetime;
    bool freezable = false;
    AnimationOwner owner{int64_t{0}};
    AnimationEnd onEnd;
    std::any user;
    engine::Ref<engine::Node> root;
    engine::Ref<engine::Sprite> sprite;
    engine::Vec2 offset;
};

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The play ends by itself: its root leaves its parent and onEnd is called.
bool finish(TimedPlay& p) {
    // The local reference keeps the root alive through its removal and the onEnd call.
    engine::Ref<engine::Node> root = std::move(p.root);
    root->removeFromParent();
    if (p.onEnd) p.onEnd(p.owner, -1, 0, p.user);
    return false;
}

// The root was taken off by the caller: the play lets go without onEnd.
bool abandon(TimedPlay& p) {
    if (p.sprite) p.sprite->removeFromParent();
    p.root.reset();
    return false;
}

bool tick(TimedPlay& p, double dt) {
    // Stands before the pause check, so a paused play can freeze too. The root is let go but not
    // removed, which leaves the last drawn frame on screen; the play does not go on when the frame
    // rate recovers.
    if (p.freezable && Get_Now_DFPS() < kFreezeFps && !isMainRoleKey(p.owner)) {
        p.root.reset();
        return false;
    }
    if (!animationOwnerPlays(p.owner)) {
        // A paused play still notices that its root was taken away.
        return p.root->getParent() ? true : abandon(p);
    }
    // Speed works by holding ticks back. At 60 ticks a second and factor 0.5 the gate gains about
    // 0.0083 per tick, so every second tick steps, and the clock below takes only that tick's dt.
    p.gate += dt * animationOwnerSpeed(p.owner);
    if (p.gate < kStepGate) return true;
    p.gate -= kStepGate;
    if (!p.root->getParent()) return abandon(p);
    // Counted behind the pause check and the gate, so a lifetime stands still during a pause and
    // stretches when the owner is slowed.
    if (p.lifetime) {
        *p.lifetime -= dt;
        if (*p.lifetime <= 0) return finish(p);
    }
    const size_t n = p.frames.size();
    // Must come before the frame lookup below, where an index of n + 1 would read past the end of
    // frames.
    if (p.index > n && p.loopsLeft <= 0) return finish(p);
    p.clock += dt;
    if (p.clock >= p.frames[p.index - 1].seconds) {
        ++p.index;
        // The last frame stays up until the next step ends the play. With 3 frames and loops 1,
        // index first reaches 4 with loopsLeft 1, which starts the second pass; the next time
        // loopsLeft is 0 and the step stops here.
        if (p.index == n + 1 && p.loopsLeft <= 0) return true;
        if (p.index > n) {
            --p.loopsLeft;
            p.index = 1;
        }
        // Time beyond the frame's own is dropped: a 0.5 s tick on 0.1 s frames moves one frame on,
        // not five.
        p.clock = 0;
    }
    if (p.index != p.drawn) {
        showAnimationFrame(*p.sprite, p.frames[p.index - 1], p.offset);
        p.drawn = p.index;
    }
    return true;
}

enum class RootForm { Layer, Box };

engine::Ref<engine::Node> play(RootForm form, const std::optional<std::string>& requested,
                               std::optional<double> ax, std::optional<double> ay,
                               std::optional<double> loopsArg,
                               const std::optional<AnimationOwner>& ownerTag, AnimationEnd onEnd,
                               std::any user, bool holdLast, bool autoPoint, bool reverse,
                               std::optional<double> lifetime, bool additive) {
    const int64_t loops = animationLoops(loopsArg);
    const std::string name = requested ? animationSheetName(*requested) : std::string();
    // The limit is exclusive: 10000 loops never freeze, 10001 may.
    bool freezable =
        loops > kFreezableLoops &&
        (contains(name, "_run") || contains(name, "_stand") || contains(name, "Effect_Action/500"));
    if (form == RootForm::Box && loops > kFreezableLoops && ownerTag &&
        *ownerTag == AnimationOwner(kFreezableWidgetOwner)) {
        freezable = true;
    }
    if (!animationArgumentsGiven(requested, ownerTag)) return nullptr;
    const float fx = static_cast<float>(ax.value_or(0));
    const float fy = static_cast<float>(ay.value_or(0));
    // The layer form shifts the sprite instead of anchoring the root: ax 0.5 and ay 0 give an
    // offset of (-256, 0) in the 512 box. The box form leaves this to its anchor point.
    const engine::Vec2 offset = form == RootForm::Layer
                                    ? engine::Vec2{-kAnimationBox * fx, -kAnimationBox * fy}
                                    : engine::Vec2{0, 0};
    std::optional<ResolvedAnimation> animation = resolveAnimation(name, autoPoint);
    if (!animation) return nullptr;
    if (reverse) {
        cclog("error:动画倒播已不再支持");
        return nullptr;
    }
    auto p = std::make_shared<TimedPlay>();
    p->frames = animationFrames(*animation);
    // Stretches the last frame to about 115 days, so neither further passes nor onEnd come in
    // practice; a lifetime still ends the play. Needs at least one frame.
    if (holdLast) p->frames.back().seconds = kHeldFrameSeconds;
    p->loopsLeft = loops;
    p->lifetime = lifetime;
    p->freezable = freezable;
    p->owner = *ownerTag;
    p->onEnd = std::move(onEnd);
    p->user = std::move(user);
    p->offset = offset;
    if (form == RootForm::Layer) {
        p->root = engine::Node::create();
    } else {
        engine::Ref<engine::Layout> box = engine::Layout::create({kAnimationBox, kAnimationBox});
        box->setTouchEnabled(false);
        box->setAnchorPoint({fx, fy});
        p->root = box;
    }
    const bool mainRole = isMainRoleKey(p->owner);
    p->sprite =
        setUpAnimationSprite(*p->root, *animation, p->frames.front(), offset, additive, mainRole);
    // The sprite was set up with the first frame, so the tick does not show it again; a one-frame
    // animation is never redrawn.
    p->drawn = 1;
    const AnimationTimerLabel label = animationTimerLabel(p->owner, loops);
    engine::Ref<engine::Node> root = p->root;
    // The callback shares ownership of the play, which keeps its state alive after this function
    // returns.
    Timer_Create([p](double dt) { return p->root && tick(*p, dt); }, std::nullopt, std::nullopt,
                 label.comment, label.level);
    return root;
}

}  // namespace

bool animationArgumentsGiven(const std::optional<std::string>& name,
                             const std::optional<AnimationOwner>& ownerTag) {
    if (!name) {
        cclog("ERROR:无法创建特效，因为filename==nil");
        return false;
    }
    if (!ownerTag) {
        cclog("ERROR:无法创建特效，因为Tag==nil");
        return false;
    }
    return true;
}

int64_t animationLoops(std::optional<double> loops) {
    if (!loops) return 0;
    // The negated comparison also catches NaN, which would be undefined in the cast below.
    // Fractions are cut: 2.9 gives 2, while -0.5 counts as negative and gives 9999999.
    if (*loops < 0 || !(*loops < static_cast<double>(kEndlessLoops))) return kEndlessLoops;
    return static_cast<int64_t>(*loops);
}

AnimationTimerLabel animationTimerLabel(const AnimationOwner& ownerTag, int64_t loops) {
    // Tested first, so the main role's plays stay at level 0 even when endless.
    if (isMainRoleKey(ownerTag)) return {"动画系统_主角", 0};
    return {"动画系统", loops >= kLongLoops ? kLongLoopLevel : 0};
}

engine::Ref<engine::Node> loadAnimation_Plus_s(
    std::optional<std::string> name, std::optional<double> ax, std::optional<double> ay,
    std::optional<double> loops, const std::any&, std::optional<AnimationOwner> ownerTag,
    AnimationEnd onEnd, std::any user, bool holdLast, bool autoPoint, bool reverse,
    std::optional<double> lifetime, const std::any&, const std::any&, bool additive) {
    return play(RootForm::Layer, name, ax, ay, loops, ownerTag, std::move(onEnd), std::move(user),
                holdLast, autoPoint, reverse, lifetime, additive);
}

engine::Ref<engine::Layout> loadAnimation_Plus(
    std::optional<std::string> name, std::optional<double> ax, std::optional<double> ay,
    std::optional<double> loops, const std::any&, std::optional<AnimationOwner> ownerTag,
    AnimationEnd onEnd, std::any user, bool holdLast, bool autoPoint, bool reverse,
    std::optional<double> lifetime, const std::any&, const std::any&, bool additive) {
    engine::Ref<engine::Node> root =
        play(RootForm::Box, name, ax, ay, loops, ownerTag, std::move(onEnd), std::move(user),
             holdLast, autoPoint, reverse, lifetime, additive);
    // The Box form always makes a Layout root, so the cast holds; a refused play stays null.
    return engine::Ref<engine::Layout>(static_cast<engine::Layout*>(root.get()));
}

void Animation_Plus_Pause(std::optional<AnimationOwner> ownerTag) {
    auto& plays = owners().plays;
    if (ownerTag) {
        plays[*ownerTag] = false;
    } else {
        // Reaches listed tags only: a tag never paused or resumed by name has no entry and plays
        // on.
        for (auto& [tag, on] : plays) on = false;
    }
}

void Animation_Plus_Play(std::optional<AnimationOwner> ownerTag) {
    auto& plays = owners().plays;
    if (ownerTag) {
        plays[*ownerTag] = true;
    } else {
        for (auto& [tag, on] : plays) on = true;
    }
}

void Animation_Plus_PlaySpeed(std::optional<AnimationOwner> ownerTag, double factor) {
    auto& speeds = owners().speeds;
    if (ownerTag) {
        speeds[*ownerTag] = factor;
    } else {
        for (auto& [tag, f] : speeds) f = factor;
    }
}

bool animationOwnerPlays(const AnimationOwner& ownerTag) {
    const auto& plays = owners().plays;
    if (plays.empty()) return true;
    auto it = plays.find(ownerTag);
    return it == plays.end() || it->second;
}

double animationOwnerSpeed(const AnimationOwner& ownerTag) {
    const auto& speeds = owners().speeds;
    if (speeds.empty()) return 1;
    auto it = speeds.find(ownerTag);
    return it == speeds.end() ? 1 : it->second;
}

void Animation_ForgetOwner(const AnimationOwner& ownerTag) {
    owners().plays.erase(ownerTag);
    owners().speeds.erase(ownerTag);
}

// Running plays are not stopped: paused ones go on and slowed ones return to speed 1 at their next
// tick.
void resetAnimations() {
    owners().plays.clear();
    owners().speeds.clear();
}

}  // namespace client
