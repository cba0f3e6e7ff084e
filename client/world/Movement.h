// Walking actors along their waypoint stacks. A stack is an ordered list of map cells: the
// last entry is the next cell, the first the final one; an entry with a negative x is an action
// of the main role on arrival (-1 arrival and NPC talk).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/mapgrid/WalkGrid.h"

namespace client {

using WayStack = std::vector<MapCell>;
inline constexpr int64_t kArrivalAction = -1;

// The actor's waypoint stack (its record's A_Star), to read or to replace; a key without actor
// gets an empty stack that nobody reads.
WayStack& Player_AStar(const ActorKey& actor);

// Walks the actor to cell (x, y) of the current map: with A* (useAStar), the planner with NPCs
// blocking unless passNpcs and the window forced when force.
// Least form: plans the stack only; no state checks, no straight walk, no stop short, no first
// step, facing or move marker: nothing walks the stack yet.
void Player_RunTo(const ActorKey& actor, int64_t x, int64_t y, bool force = false,
                  bool useAStar = true, bool passNpcs = false, bool stopShort = false);

// Walks the main role to cell (x, y) of dstMap; mode 1 ends with the arrival action.
// Least form: on the current map only, as Player_RunTo followed by the arrival action; another
// map (the walk along the chain of map gates) and a walk without a cell are logged and left.
void Player_RunMap_To(int srcMap, int dstMap, const ActorKey& who, std::optional<int64_t> x,
                      std::optional<int64_t> y, bool force = false, bool useAStar = true,
                      bool passNpcs = false, bool stopShort = false, int mode = 1);

// Stops the actor's walk (nothing: the main role) and locks its moving for lockSeconds.
// Least form: the stack is emptied; no lock, no standing redraw.
void Player_StopMove(const std::optional<ActorKey>& id = std::nullopt, double lockSeconds = 0);

// The stack of keys without actor emptied (the world's reset).
void resetMovement();

}  // namespace client
