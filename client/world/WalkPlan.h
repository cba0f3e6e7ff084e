// The walk planner: the window search for goals near the walker, the long routes along the
// waypoint lines for the others.
#pragma once

#include <cstdint>

#include "client/effects/ActorKey.h"

namespace client {

// Plans a walk of the actor to map cell (goalX, goalY) of the current map and leaves it as the
// actor's waypoint stack: by the window when the goal is within 7 cells in both axes or the
// window is forced, else by the waypoint lines. blockNpcs makes the cells NPCs stand on
// obstacles. Nothing for an unknown actor.
void Map_AStar(const ActorKey& actor, int64_t goalX, int64_t goalY, bool blockNpcs = false,
               bool forceWindow = false);

}  // namespace client
