// The fixed-period player and the small animation functions of the world's actors. The
// fixed-period player draws the actors' bodies, weapons and wings, and the skill effects and
// story screens through its shortcut loadAnimation_Lazy: one frame per timer period, whatever
// the frames' own display times, with the anchor at the centre of the design box. It shares
// the frame tables, their cache and the owner tags' pause flags of the timed player, but has
// no speed factor, no freezing, no lifetime and no pointed resolution.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "client/effects/Animation.h"
#include "engine/node/Node.h"

namespace client {

// Actors' bodies change frame every `period` seconds; a period of exactly 0.15 becomes 0.075
// unless the name is a standing animation. loops as the timed player reads them; hold stays on
// the last frame; onEnd is called as onEnd(ownerTag, -1, 0, {}). The root is a layer node for
// the caller to add; nothing, with a debug line, for a missing name or owner tag or a name
// that does not resolve.
engine::Ref<engine::Node> loadAnimation(std::optional<std::string> name,
                                        std::optional<double> loops,
                                        std::optional<AnimationOwner> ownerTag, AnimationEnd onEnd,
                                        double period, bool hold = false, bool additive = false);

// The timed player's fifteen positions, played at 0.075 s a frame with positions 1, 4, 6, 7,
// 9 and 15; anchor, user value, pointing, reverse and lifetime are not read.
engine::Ref<engine::Node> loadAnimation_Lazy(
    std::optional<std::string> name, std::optional<double> ax = std::nullopt,
    std::optional<double> ay = std::nullopt, std::optional<double> loops = std::nullopt,
    const std::any& unread5 = {}, std::optional<AnimationOwner> ownerTag = std::nullopt,
    AnimationEnd onEnd = nullptr, const std::any& user = {}, bool holdLast = false,
    bool autoPoint = false, bool reverse = false, std::optional<double> lifetime = std::nullopt,
    const std::any& unread13 = {}, const std::any& unread14 = {}, bool additive = false);

// Where the world puts an actor's name above its position: the height of the model's first
// standing frame facing up, less 40; 130 for a model without one. Kept per model for the run.
float Per_CheckAniHeight(int modelId);
// Preloads that have nothing to do.
void Per_loadAnimation(int modelId);
void Per_loadAnimation_Normal();
// Releases the textures that no node uses any more (map changes, the world clearing).
void UnPer_loadAnimation();

// Read by the world's actor drawing; only a developer command changes it.
extern bool Render_Move_Ani_High;
// Set at load; nothing reads it.
extern bool Ani_StopIO_Mode;

// Plays animations one after another on a parent: the name joins the queue and plays at once
// when it is the only one; each play that ends starts the next oldest name.
void Play_Ani_ByIndex(engine::Node* parent, const std::string& name);

// The player of the older per-frame image records, which no table loads: it finds no frames
// for any name, logs that, and plays nothing.
engine::Ref<engine::Node> SkillEffect_Plus(const std::string& name, double ax, double ay,
                                           const AnimationOwner& ownerKey, int skillId);

// The motion of a floating combat number, which then removes the node.
void Animation_UI_DamageShow(engine::Node* node, int kind);
// After `seconds`, removes the node when the actor still exists and the node does.
void Animation_UI_RemoveSelfByTime(const ActorKey& actorKey, engine::Node* node, double seconds);
// Blinks the node (opacity 255 x sin(pi x remaining)) for `seconds`, then removes it. Stops
// when the node is gone.
void Animation_UI_Blink(engine::Node* node, double seconds);

// Label heights, the play queue and the switches back to their start (tests, a new run).
void resetActorAnimation();

}  // namespace client
