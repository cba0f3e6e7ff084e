// The per-frame actor work of the world: the main role's movement (by the joystick or along its
// waypoint stack, running the stack's actions when it gets there), the other actors' movement
// and the placement of every actor's node, the setters through which all code changes an
// actor's action state and facing, and the two checks of what lies around the main role (the
// pick-up of drops in reach, the NPC buttons of the skill bar).
//
// Frame factor: k is the time since the last frame in 1/60-s units; speeds are map pixels per
// such unit. The other actors are stepped and placed on every second call of Player_Render, with
// the factors of both calls summed, at most kRenderPassLimit - 1 of them a pass (drops aside);
// each pass goes on where the last one stopped, so every actor gets its turn.
#pragma once

#include <optional>

#include "client/world/Actors.h"
#include "engine/math/Geometry.h"

namespace client {

inline constexpr int kRenderPassLimit = 60;
// The skill bar widgets the NPC check shows and hides.
inline constexpr int kReachAttackTag = 6566;
inline constexpr int kReachNpcTag = 18469;
inline constexpr int kReachSwipeTag = 20999;
inline constexpr int kReachExtraTag = 35625;

// Moves the main role for this frame; k in 1/60-s frames.
void Main_Player_Move(Actor_Data* role, int cellSize, double k);
// Moves and places the other actors (mapOffset is not read); k in 0.017-s frames.
void Player_Render(engine::Vec2 mapOffset, int cellSize, double k);
// Sets the action state (level) and the facing (face) given, and redraws the actor when either
// differs from what was last drawn. Nothing for a missing actor or a drop.
void Player_setActionState(const ActorKey& id, std::optional<int> level,
                           std::optional<int> face = std::nullopt);
// Turns the actor (nothing: the main role) toward the other actor; nothing without other.
void Player_SetFaceToFace(const std::optional<ActorKey>& id, const std::optional<ActorKey>& other);
// The point the actor steps toward from p at its target centre c by s pixels, the facing of the
// step: d.x of 0 counts as 1, each axis moves toward the sign of its own component.
MapPoint stepToward(MapPoint p, MapPoint c, double s);

// Hands the drops within reach of the main role (its cell and the four beside it) to the drop
// manager, equipment first (categories 2, 4, 5, 6, 1, 3, 7). trigger: the sweep's timer.
void collectAward(std::optional<int> trigger);
// Swaps the skill bar's attack and NPC buttons as the main role comes next to an NPC or leaves.
void Player_bReachNpc();
// The NPC check's state: true while the last NPC examined was near.
bool reachNpcNear();

// What the render pass did last: the actors it handled (drops aside) and the full passes run.
struct RenderPassStats {
    int handled = 0;
    int stepped = 0;
    int placed = 0;
    int64_t fullPasses = 0;
};
const RenderPassStats& renderPassStats();

// Render-pass counters and the NPC check's state as at start (the world's reset).
void resetActorPass();

}  // namespace client
