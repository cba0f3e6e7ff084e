// The timed animation player: plays one animation of the frame tables on a node that the
// caller places, each frame for its own display time. Two forms differ only in their root:
// loadAnimation_Plus_s makes a plain layer node (the root's position is the anchor point of
// the design box), loadAnimation_Plus a 512 x 512 widget box anchored at (ax, ay), which puts
// every frame at the same place on screen. The root's only child, tag 1, is the frame sprite.
//
// Plays are grouped by an owner tag (an actor key, 1 for screens, 123 and 77777 for story and
// instance previews, or a text of its own): every play of a tag, present and future, can be
// paused, resumed and slowed together. The fixed-period player of ActorAnimation.h shares the
// pause flags.
//
// Each play steps on a frame timer of its own: at most one step per tick, and only once 16 ms
// of scaled time have gathered, so a late frame slows the animation down instead of skipping
// frames. A play ends by itself after its last pass or its lifetime (root removed, onEnd
// called), when the caller takes its root off its parent (no onEnd, also while paused), or by
// freezing: an endless run, stand or "Effect_Action/500" loop of anyone but the main role stops
// on its frame while the averaged frame rate is below 30.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "client/effects/FrameTables.h"
#include "engine/node/Ref.h"
#include "engine/ui/Layout.h"

namespace client {

// Any value compared by equality: an actor key, a number, a text.
using AnimationOwner = ActorKey;
// Called as onEnd(ownerTag, -1, 0, user) when a play ends by itself.
using AnimationEnd =
    std::function<void(const AnimationOwner& ownerTag, int frame, int power, const std::any& user)>;

// The owner tag whose endless loops of "_stand" and the like the widget form also freezes.
inline constexpr int64_t kFreezableWidgetOwner = -999;

// Positions as the callers pass them: name; anchor as fractions of the design box (nothing:
// 0); loops, extra passes after the first (nothing: 0, negative: 9999999); an unread position;
// the owner tag (required); onEnd and the user value handed back to it; holdLast stays on the
// last frame; autoPoint allows the pointed resolution; reverse play, which is refused; a
// lifetime in seconds; two unread positions; additive blending of the frame sprite.
// Nothing, with a debug line, when the name or the owner tag is missing, the name does not
// resolve or reverse play is asked for. The caller adds the root to a parent before the next
// frame.
engine::Ref<engine::Node> loadAnimation_Plus_s(
    std::optional<std::string> name, std::optional<double> ax = std::nullopt,
    std::optional<double> ay = std::nullopt, std::optional<double> loops = std::nullopt,
    const std::any& unread5 = {}, std::optional<AnimationOwner> ownerTag = std::nullopt,
    AnimationEnd onEnd = nullptr, std::any user = {}, bool holdLast = false, bool autoPoint = false,
    bool reverse = false, std::optional<double> lifetime = std::nullopt,
    const std::any& unread13 = {}, const std::any& unread14 = {}, bool additive = false);

engine::Ref<engine::Layout> loadAnimation_Plus(
    std::optional<std::string> name, std::optional<double> ax = std::nullopt,
    std::optional<double> ay = std::nullopt, std::optional<double> loops = std::nullopt,
    const std::any& unread5 = {}, std::optional<AnimationOwner> ownerTag = std::nullopt,
    AnimationEnd onEnd = nullptr, std::any user = {}, bool holdLast = false, bool autoPoint = false,
    bool reverse = false, std::optional<double> lifetime = std::nullopt,
    const std::any& unread13 = {}, const std::any& unread14 = {}, bool additive = false);

// The tag's plays stop where they are / go on. Without a tag: every tag already listed.
void Animation_Plus_Pause(std::optional<AnimationOwner> ownerTag = std::nullopt);
void Animation_Plus_Play(std::optional<AnimationOwner> ownerTag = std::nullopt);
// The tag's speed factor (1 for a tag never given one). Without a tag: every tag listed.
void Animation_Plus_PlaySpeed(std::optional<AnimationOwner> ownerTag, double factor);

// Whether the tag's plays run (a tag never paused does), and its speed factor.
bool animationOwnerPlays(const AnimationOwner& ownerTag);
double animationOwnerSpeed(const AnimationOwner& ownerTag);
// Forgets the tag's pause flag and speed factor, so a later owner under the same key starts
// playing at speed 1. The world calls it when it deletes the actor of that key.
void Animation_ForgetOwner(const AnimationOwner& ownerTag);

// Whether a play was given a name and an owner tag; false, with the debug line for the first
// that is missing, when not.
bool animationArgumentsGiven(const std::optional<std::string>& name,
                             const std::optional<AnimationOwner>& ownerTag);
// Loop counts as the players read them: nothing 0, negative 9999999.
int64_t animationLoops(std::optional<double> loops);
// The comment and level of a play's timer.
struct AnimationTimerLabel {
    std::string comment;
    int level = 0;
};
AnimationTimerLabel animationTimerLabel(const AnimationOwner& ownerTag, int64_t loops);

// No pause flags, no speed factors (tests, a new run).
void resetAnimations();

}  // namespace client
