/*
 * Chooses the facing of a strike by laying the fixed cell table of a facing over the cells where
 * enemies stand. Player_FindAbleWayToAttack_Normal gathers those cells anew from the actor
 * registry on each call and passes them to findAttackFacing, which works on plain cells alone.
 * Nothing is remembered between two calls.
 */
#include "client/world/AttackDirection.h"

#include <cmath>

#include <algorithm>
#include <array>
#include <vector>

#include "client/world/ActorChecks.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr int kFacings = 8;
constexpr int kFallbackFacing = 4;

constexpr std::array<CellOffset, 6> kUp{{{0, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, -2}, {-1, -2}}};
constexpr std::array<CellOffset, 7> kUpRight{
    {{0, 0}, {1, -1}, {0, -1}, {1, 0}, {1, -2}, {2, -1}, {0, -2}}};
constexpr std::array<CellOffset, 6> kRight{{{0, 0}, {1, 0}, {1, -1}, {1, 1}, {2, 0}, {2, -1}}};
constexpr std::array<CellOffset, 7> kDownRight{
    {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {2, 1}, {1, 2}, {2, 0}}};
constexpr std::array<CellOffset, 6> kDown{{{0, 0}, {0, 1}, {1, 1}, {-1, 1}, {0, 2}, {1, 2}}};
constexpr std::array<CellOffset, 7> kDownLeft{
    {{0, 0}, {-1, 1}, {0, 1}, {-1, 0}, {-1, 2}, {-2, 1}, {0, 2}}};
constexpr std::array<CellOffset, 6> kLeft{
    {{0, 0}, {-1, 0}, {-1, 1}, {-1, -1}, {-2, 0}, {-2, 1}}};
constexpr std::array<CellOffset, 7> kUpLeft{
    {{0, 0}, {-1, -1}, {-1, 0}, {0, -1}, {-2, -1}, {-1, -2}, {-2, 0}}};

// The order is the facing number, since attackArea indexes by it. The spans point at the constant
// tables above, so a returned span stays valid for the whole run.
constexpr std::array<std::span<const CellOffset>, kFacings> kAreas{
    kUp, kUpRight, kRight, kDownRight, kDown, kDownLeft, kLeft, kUpLeft};

bool areaHoldsEnemy(int facing, MapCell from, std::span<const MapCell> enemies) {
    for (const CellOffset& o : attackArea(facing)) {
        const MapCell cell{from.x + o.dx, from.y + o.dy};
        if (std::find(enemies.begin(), enemies.end(), cell) != enemies.end()) return true;
    }
    return false;
}

// The cells of the enemies in view: the actors the main role may attack that are alive. An
// actor's cell is floor(PointPos / 64), which also holds after a walk that ends on a part row.
MapCell pointCell(const Actor_Data& actor) {
    return {static_cast<int64_t>(std::floor(actor.PointPos->x / 64)),
            static_cast<int64_t>(std::floor(actor.PointPos->y / 64))};
}

std::vector<MapCell> enemyCells(const ActorKey& mainRole) {
    std::vector<MapCell> cells;
    const WorldHudHooks& hud = worldHudHooks();
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        // The main role is left out because its own cell (0, 0) belongs to each area; counted as
        // an enemy, it would make the first facing tried match at once.
        if (key == mainRole || !hud.playerRelation(key) || !Player_CheckIsLife(key)) continue;
        cells.push_back(pointCell(*actor));
    }
    return cells;
}

}  // namespace

std::span<const CellOffset> attackArea(int facing) {
    if (facing < 0 || facing >= kFacings) return {};
    return kAreas[static_cast<size_t>(facing)];
}

int findAttackFacing(int facing, MapCell from, std::span<const MapCell> enemies) {
    if (facing < 0 || facing >= kFacings) {
        engine::logWarn(kTag, "attack direction asked for facing ", facing, "; taken as ",
                        kFallbackFacing);
        facing = kFallbackFacing;
    }
    // The given facing goes first, so the role does not turn without need; then the lowest number
    // wins. From (10, 10) with facing 2 and an enemy on (10, 8), the right area misses and facing
    // 0 hits by (0, -2), before facing 1 is tried.
    if (areaHoldsEnemy(facing, from, enemies)) return facing;
    for (int other = 0; other < kFacings; ++other) {
        if (other != facing && areaHoldsEnemy(other, from, enemies)) return other;
    }
    return facing;
}

int Player_FindAbleWayToAttack_Normal(int facing) {
    const Actor_Data* role = Player_GetPlayers();
    // Still goes through findAttackFacing, so a facing out of range becomes 4 here too.
    if (!role) return findAttackFacing(facing, {}, {});
    const std::vector<MapCell> enemies = enemyCells(Player_GetMainRole());
    return findAttackFacing(facing, pointCell(*role), enemies);
}

}  // namespace client
