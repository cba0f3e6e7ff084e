// The siege gates of map 8800: once a second, while the map is current, each gate cell of
// mydb_CannotWalkFromMonster_tbl is closed or opened by whether its gate monster stands, with
// the gate's decoration image and portal following it.
//
// A row {MonsterID, CoordinateX, CoordinateY, UnshowDoor} closes one cell. While a monster of
// template MonsterID is in view the gate stands: its cell is free for the defenders (the main
// role's nZone 1) and blocked for everyone else, the first decoration tagged MonsterID shows
// "res/map/MapEff/<MonsterID>_A.png" and the portal of mydb_mapgate_tbl row UnshowDoor (0:
// none) is hidden. Once it has fallen the cell is free for all (the shipped grid keeps gate
// cells walkable), the decoration shows "_B.png" with the plain look, and the portal shows.
// The walk grid edits stay on the map's loaded grid for the rest of the run, so every reader
// of the grid (the joystick, A*, the straight walks, the position reports) meets the gates.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

namespace client {

// The city siege's map.
inline constexpr int kSiegeMapID = 8800;
inline constexpr int kSiegeDefenderZone = 1;
inline constexpr double kSiegeGateInterval = 1.0;
inline constexpr const char* kSiegeGateTimer = "大门阻挡判断";
inline constexpr const char* kSiegeGateTable = "mydb_CannotWalkFromMonster_tbl";

// What one gate check reads of the actors in view.
struct SiegeGateView {
    // The templates (TableModelID) of the monsters in view.
    std::set<int64_t> monsterTemplates;
    // The main role's side in the siege (1 defenders, 2 attackers, 3 third party); nothing
    // before the siege has told it.
    std::optional<int> mainRoleZone;
};
// The view of the actor registry as it stands.
SiegeGateView siegeGateViewOfActors();

// One check of every gate row on the current map with that view. A row whose MonsterID or
// cell is not a whole number, or whose cell lies outside the map, is logged (once) and its
// cell left alone; its image and portal are still handled. A row without UnshowDoor, or
// naming a portal the map lacks, writes a debug log line for the portal and nothing else.
void SiegeGates_Apply(const SiegeGateView& view);

// Starts the gate check unless it runs already; every map switch calls it. The check ends
// itself at its first tick on any map but 8800.
void Sep_Story_Map_WCZB();
// Whether the check's timer runs.
bool SiegeGates_Running();

// Back to the start of a run: no check, no rows reported.
void resetSiegeGates();

}  // namespace client
