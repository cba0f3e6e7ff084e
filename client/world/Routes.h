// Long routes along the map's waypoint lines (its Leader and LeaderCounts): a window search
// from the walker to the stop nearest it (the head), the cells along the lines to the stop
// nearest the goal, and a window search from that stop to the goal (the tail). Line 1 is the
// trunk; a route passes from one branch to another only through it, and into a branch joined
// to the trunk at both ends by whichever end gives fewer cells (the far end on equal counts).
//
// What bad or unusual line data does:
// - a segment between two stops that crosses a blocked cell cuts the route at the stop before
//   it, with a log line; later walks and the tail are dropped, so the walker stops there (the
//   path is never walked across the blocked cell), and a cut candidate never beats a whole one;
// - a head that ends short of the start stop (its search fell back to a midpoint) is walked
//   alone: the lines start at a stop the walker would not reach;
// - a route that needs the trunk while line 1 is empty, or a branch whose first stop is not on
//   the trunk, is planned by the window search to the goal, with a log line;
// - a position beyond the eight lines counts as line 1, with a log line.
#pragma once

#include <cstdint>
#include <functional>

#include "client/effects/ActorKey.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/world/Movement.h"

namespace client {

// A window search between two cells: the waypoint stack (final cell first) it gives.
using LegSearch = std::function<WayStack(MapCell from, MapCell to)>;

// The long route from walker to goal on a map's lines and grid (width: the map's), as a
// waypoint stack: the tail (goal first), the line cells from the goal stop back to the cell
// after the start stop, then the head (start stop first, the first step last).
WayStack planLongRoute(const Map_Way_Data& way, int64_t width, MapCell walker, MapCell goal,
                       const LegSearch& leg);

// Plans the actor's long route to cell (goalX, goalY) of the current map and leaves it as the
// actor's waypoint stack; every leg searches the forced window with NPCs passable.
void Map_Find_My_Way_BUS(const ActorKey& actor, int64_t goalX, int64_t goalY);

}  // namespace client
