// The per-frame actor work of the world and the actor helpers that the map switch and world
// creation call: the main role's movement, the other actors' movement and placement, the
// action changes and the pick-up of drops in reach.
// Least form: actors do not move or get placed by the frame yet, an action change only writes
// ActionLevel and asks for a redraw, and nothing is picked up.
#pragma once

#include "client/world/Actors.h"
#include "engine/math/Geometry.h"

namespace client {

// Moves the main role along its path; frames is the number of 1/60-s frames that passed.
void Main_Player_Move(const Actor_Data* role, int cellSize, double frames);
// Moves and places the other actors for the map offset of this frame.
void Player_Render(engine::Vec2 offset, int cellSize, double frames);
// Sets the actor's action (7 stand, 1 die, ...) and redraws it in that action.
void Player_setActionState(const ActorKey& id, int action);
// Turns the actor (nothing: the main role) toward the other actor.
void Player_SetFaceToFace(const std::optional<ActorKey>& id, const std::optional<ActorKey>& other);
// Picks up the drops within reach of the main role.
void collectAward(int reach);

}  // namespace client
