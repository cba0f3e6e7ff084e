/*
 * Plans a walk from the actor's present cell. A window search overwrites the actor's stored way
 * with its result, while other goals are handed to the route planner.
 */
#include "client/world/WalkPlan.h"

#include <cstdlib>

#include "client/world/AStar.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "client/world/Routes.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

}  // namespace

void Map_AStar(const ActorKey& actor, int64_t goalX, int64_t goalY, bool blockNpcs,
               bool forceWindow) {
    const Actor_Data* walker = Player_GetPlayers(actor);
    if (!walker) {
        engine::logWarn(kTag, "no actor ", actor, " to plan a walk for");
        return;
    }
    const MapCell from = *walker->LogicPos;
    // Both axes must be near: from (10, 10) the goal (17, 3) takes the window, while (18, 10) goes
    // by the lines.
    if (std::llabs(from.x - goalX) <= kAStarNearCells &&
        std::llabs(from.y - goalY) <= kAStarNearCells) {
        forceWindow = true;
    }
    if (!forceWindow) {
        Map_Find_My_Way_BUS(actor, goalX, goalY);
        return;
    }
    MapWindowInput input = currentMapWindow();
    // Only the window search honours blockNpcs; the route call above does not receive it.
    if (blockNpcs) {
        const ActorTable& table = Player_GetAllPlayers();
        input.npcOn = [&table](const MapCell& cell) { return table.npcOn(cell); };
    }
    Player_AStar(actor) = windowSearch(input, from, {goalX, goalY});
}

}  // namespace client
