/*
 * Plays frame animations as engine nodes and runs short timed effects on nodes: damage numbers,
 * blinking and delayed removal. loadAnimation resolves a name to frames, wraps them in a shared
 * FixedPlay and starts a timer that advances it through call(). A play ends when its passes run
 * out or when a tick finds its root without a parent, so the caller must attach the returned root
 * before the first tick. Play_Ani_ByIndex chains plays through the queue in ActorState, where each
 * end callback starts the next name; the same state caches label heights.
 */
#include "client/effects/ActorAnimation.h"

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <numbers>

#include "client/frame/DebugLog.h"
#include "client/frame/ImageCache.h"
#include "client/frame/Timer.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/platform/Random.h"

namespace client {

bool Render_Move_Ani_High = false;
bool Ani_StopIO_Mode = false;

namespace {

constexpr double kActorPeriod = 0.15;
constexpr double kQuickPeriod = 0.075;
constexpr float kBoxCentre = kAnimationBox / 2;
constexpr float kNoStandHeight = 130;
constexpr float kLabelBelowTop = 40;
// The owner tag of the queued plays.
constexpr int64_t kQueueOwner = 99;
// Damage kinds that grow and fade upward; the others drift.
constexpr int kRisingKinds[] = {8, 4, 3};

// One running animation, kept alive by the timer's shared pointer. An empty root marks it as
// ended.
struct FixedPlay {
    AnimationFrames frames;
    size_t index = 1;  // from 1; frames.size() + 1 once past the last
    // Passes still to come after the current one: 0 plays the frames once, 2 plays them three
    // times.
    int64_t loopsLeft = 0;
    bool hold = false;
    AnimationOwner owner{int64_t{0}};
    AnimationEnd onEnd;
    engine::Ref<engine::Node> root;
    engine::Ref<engine::Sprite> sprite;
};

const engine::Vec2 kCentreOffset{-kBoxCentre, -kBoxCentre};

// One timer call; false once the play has ended.
bool call(FixedPlay& p) {
    // Checked before the pause, so a detached play ends even while its owner is paused. The end
    // callback is not called on this path.
    if (!p.root->getParent()) {
        p.sprite->removeFromParent();
        p.root.reset();
        return false;
    }
    // A paused play stays on its frame (it has just been seen to be still in place).
    if (!animationOwnerPlays(p.owner)) return true;
    const size_t n = p.frames.size();
    // Reached once the last pass is over; the last frame then stays until the root is taken off
    // its parent.
    if (p.hold && p.index > n) return true;
    if (p.index > n && p.loopsLeft <= 0) {
        // Moving the root out marks the play as ended before the callback runs, while the local
        // reference keeps the node alive through its removal.
        engine::Ref<engine::Node> root = std::move(p.root);
        root->removeFromParent();
        if (p.onEnd) p.onEnd(p.owner, -1, 0, {});
        return false;
    }
    ++p.index;
    // The last frame gets a full period before the end. With 3 frames and no passes left, ticks
    // one and two show frames 2 and 3, the third changes nothing and the fourth removes the play.
    if (p.index == n + 1 && p.loopsLeft <= 0) return true;
    // With passes left, the index wraps within the same tick, so frame 1 follows the last frame
    // without a gap.
    if (p.index > n) {
        --p.loopsLeft;
        p.index = 1;
    }
    showAnimationFrame(*p.sprite, p.frames[p.index - 1], kCentreOffset);
    return true;
}

struct ActorState {
    std::map<int, float> labelHeights;
    // Newest first; the oldest name plays.
    std::deque<std::string> queue;
};

ActorState& actorState() {
    static ActorState s;
    return s;
}

void playQueued(engine::Ref<engine::Node> parent);

// A queued play has ended: the oldest name goes and the next oldest plays on the same parent.
void queuedPlayEnded(engine::Ref<engine::Node> parent) {
    auto& queue = actorState().queue;
    // resetActorAnimation may have emptied the queue while this play was running.
    if (!queue.empty()) queue.pop_back();
    if (queue.empty() || !parent->getParent()) return;
    playQueued(std::move(parent));
}

void playQueued(engine::Ref<engine::Node> parent) {
    // The name stays in the queue while it plays, and queuedPlayEnded removes it. The queue must
    // not be empty here.
    const std::string name = actorState().queue.back();
    engine::Ref<engine::Node> root =
        loadAnimation_Plus_s(name, 0.5, 0.5, 0, true, AnimationOwner(kQueueOwner),
                             [parent](const AnimationOwner&, int frame, int, const std::any&) {
                                 // Frame -1 reports the end of the play; other frame reports are
                                 // ignored. The captured reference keeps the parent alive until
                                 // then.
                                 if (frame == -1) queuedPlayEnded(parent);
                             });
    if (root) parent->addChild(root.get());
}

}  // namespace

engine::Ref<engine::Node> loadAnimation(std::optional<std::string> requested,
                                        std::optional<double> loopsArg,
                                        std::optional<AnimationOwner> ownerTag, AnimationEnd onEnd,
                                        double period, bool hold, bool additive) {
    const std::string name = requested ? animationSheetName(*requested) : std::string();
    // The 0.15 s period holds for sheets with "_stand" in their name; another sheet requested with
    // it runs at 0.075 s. Any other period is used as given.
    if (period == kActorPeriod && name.find("_stand") == std::string::npos) period = kQuickPeriod;
    const int64_t loops = animationLoops(loopsArg);
    if (!animationArgumentsGiven(requested, ownerTag)) return nullptr;
    std::optional<ResolvedAnimation> animation = resolveAnimation(name, false);
    if (!animation) return nullptr;
    auto p = std::make_shared<FixedPlay>();
    p->frames = animationFrames(*animation);
    p->loopsLeft = loops;
    p->hold = hold;
    p->owner = *ownerTag;
    p->onEnd = std::move(onEnd);
    p->root = engine::Node::create();
    p->sprite = setUpAnimationSprite(*p->root, *animation, p->frames.front(), kCentreOffset,
                                     additive, isMainRoleKey(p->owner));
    const AnimationTimerLabel label = animationTimerLabel(p->owner, loops);
    engine::Ref<engine::Node> root = p->root;
    // Once call() has cleared the root, the callback returns false, which ends the timer.
    Timer_Create([p] { return p->root && call(*p); }, period, std::nullopt, label.comment,
                 label.level);
    return root;
}

// Keeps loadAnimation's behaviour behind a longer argument list; the unnamed arguments have no
// effect. The quick period applies here to "_stand" sheets as well.
engine::Ref<engine::Node> loadAnimation_Lazy(std::optional<std::string> name, std::optional<double>,
                                             std::optional<double>, std::optional<double> loops,
                                             const std::any&,
                                             std::optional<AnimationOwner> ownerTag,
                                             AnimationEnd onEnd, const std::any&, bool holdLast,
                                             bool, bool, std::optional<double>, const std::any&,
                                             const std::any&, bool additive) {
    return loadAnimation(std::move(name), loops, std::move(ownerTag), std::move(onEnd),
                         kQuickPeriod, holdLast, additive);
}

float Per_CheckAniHeight(int modelId) {
    auto& heights = actorState().labelHeights;
    if (auto it = heights.find(modelId); it != heights.end()) return it->second;
    // Stores the fallback before the lookup, so a model without a stand animation is searched for
    // once and gives 130 from then on. A first frame 200 high gives 160.
    heights[modelId] = kNoStandHeight;
    const std::string id = std::to_string(modelId);
    const Effect_Ani_Data* stand = findAnimation("Role_Action/" + id + "/" + id + "_stand/A0");
    if (!stand) return kNoStandHeight;
    return heights[modelId] = stand->group.front().h - kLabelBelowTop;
}

void Per_loadAnimation(int) {}

void Per_loadAnimation_Normal() {}

void UnPer_loadAnimation() { Clean_UnUse_Texture(); }

void Play_Ani_ByIndex(engine::Node* parent, const std::string& name) {
    if (!parent) return;
    auto& queue = actorState().queue;
    queue.push_front(name);
    // A size of 1 means nothing was playing. Adding A and then B starts A at once, and B waits
    // until A's end callback removes A.
    if (queue.size() == 1) playQueued(engine::Ref<engine::Node>(parent));
}

engine::Ref<engine::Node> SkillEffect_Plus(const std::string& name, double, double,
                                           const AnimationOwner&, int) {
    // The per-frame records this player reads are not loaded: every name has fewer than the
    // two frames it needs, after both of its direction fallbacks.
    cclog("ERROR:严重的特效资源错误，资源名为" + name + "的特效不合法或者不存在,特效张数不能少于2");
    return nullptr;
}

// Rising kinds jump to half size, then grow to full size while moving to (0, 150) and fading for
// one second. The others move to a random point, x from -4 to 5 and y from 151 to 180, and rest
// there for 0.3 s. Both kinds remove the node at the end.
void Animation_UI_DamageShow(engine::Node* node, int kind) {
    if (!node) return;
    bool rising = false;
    for (int k : kRisingKinds) rising = rising || k == kind;
    if (rising) {
        engine::runAction(
            node,
            engine::Sequence({engine::ScaleTo(0.01f, 0.5f),
                              engine::Spawn({engine::ScaleTo(1, 1), engine::MoveTo(1, {0, 150}),
                                             engine::FadeOut(1)}),
                              engine::RemoveSelf()}));
        return;
    }
    auto& random = engine::randomSource();
    const float x = static_cast<float>(random.uniformInt(1, 10) - 5);
    const float y = static_cast<float>(random.uniformInt(1, 30) + 150);
    engine::runAction(node, engine::Sequence({engine::MoveTo(1, {x, y}), engine::DelayTime(0.3f),
                                              engine::RemoveSelf()}));
}

void Animation_UI_RemoveSelfByTime(const ActorKey& actorKey, engine::Node* node, double seconds) {
    // A handle and not the raw pointer, because the node may be destroyed before the delay is
    // over.
    const engine::NodeHandle handle(node);
    engine::Director::instance().scheduler().scheduleOnce(
        [handle, actorKey] {
            engine::Node* n = handle.get();
            if (n && actorExists(actorKey)) n->removeFromParent();
        },
        static_cast<float>(seconds));
}

void Animation_UI_Blink(engine::Node* node, double seconds) {
    if (!node) return;
    const engine::NodeHandle handle(node);
    auto remaining = std::make_shared<double>(seconds);
    // The id is known only after schedule() returns, so the callback reads it through this shared
    // value to unschedule itself.
    auto entry = std::make_shared<engine::ScheduleId>(0);
    auto& scheduler = engine::Director::instance().scheduler();
    *entry = scheduler.schedule(
        [handle, remaining, entry](float dt) {
            engine::Node* n = handle.get();
            *remaining -= dt;
            if (!n || *remaining < 0) {
                engine::Director::instance().scheduler().unschedule(*entry);
                if (n) n->removeFromParent();
                return;
            }
            // The sine is above zero for half of each two-second cycle, and the negative half is
            // clamped to 0. With 3 seconds the node glows from 3 to 2, is dark from 2 to 1, glows
            // again from 1 to 0 and is then removed.
            const double opacity = 255 * std::sin(std::numbers::pi * *remaining);
            n->setOpacity(static_cast<int>(std::max(0.0, opacity)));
        },
        0);
}

void resetActorAnimation() {
    actorState().labelHeights.clear();
    actorState().queue.clear();
    Render_Move_Ani_High = false;
    Ani_StopIO_Mode = false;
}

}  // namespace client
