// Starting, queueing and stopping walks. A waypoint stack is an ordered list of map cells: the
// last entry is the next cell, the first the final one. An entry with a negative x is an action
// of the main role, run when the path before it has been walked (the per-frame movement runs
// them, one a frame):
//   -1 arrival: the NPCs within two cells are opened;   -2 cast the skill of the value;
//   -4 face the actor of the value;   -6 quest auto-fight of the kind of the value;
//   -7 start digging the selected treasure map.
//
//     Player_RunTo(role, 12, 40, false, true);           // A* to (12, 40), first step begun
//     Player_Action_List(role, kArrivalAction);          // ... then talk to the NPC there
//
// Player_RunMap_To walks the main role across maps: the quest subsystem's walker
// (client/quests/MapWalker.h) takes the call, leg by leg to the gate cells of mydb_mapgate_tbl
// along its route of maps, then to the cell on the target map.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/mapgrid/WalkGrid.h"

namespace client {

using WayStack = std::vector<MapCell>;
inline constexpr int64_t kArrivalAction = -1;
inline constexpr int64_t kCastAction = -2;
inline constexpr int64_t kRemoveBottomAction = -3;
inline constexpr int64_t kFaceAction = -4;
inline constexpr int64_t kAutoFightAction = -6;
inline constexpr int64_t kDigAction = -7;
// The HUD move marker on the skill bar while the main role walks.
inline constexpr int kMoveMarkerTag = 23333;
inline constexpr const char* kMoveMarkerAnimation = "Effect_Action/44042_start";
inline constexpr const char* kTreasureMarkerAnimation = "Effect_Action/xubao_02";

// Set when the main role's walk brings its arrival action to the top of the stack; cleared by
// Player_RunByWay. An empty stack with the flag clear means the walk was cancelled.
extern bool AstarOrNot;

// The actor's waypoint stack (its record's A_Star), to read or to replace; a key without actor
// gets an empty stack that nobody reads.
WayStack& Player_AStar(const ActorKey& actor);

// Plans a walk of the actor to cell (x, y) and begins its first step. Unless force, an actor
// that is dying, attacking, stunned or move-limited is left alone. useAStar plans by A* (NPC
// cells blocking unless passNpcs; forceWindow keeps far goals in the local window); without
// it the main role walks straight (diagonal first) up to the first blocked cell and any other
// actor gets a single waypoint with a random sub-cell row offset. passNpcs with stopShort ends
// the main role's walk next to the goal. The actor turns toward the goal in any case.
void Player_RunTo(const ActorKey& actor, int64_t x, int64_t y, bool force = false,
                  bool useAStar = true, bool passNpcs = false, bool stopShort = false,
                  bool forceWindow = false);

// Queues an action at the bottom of the actor's stack (nothing: the main role), or for -3
// removes the bottom entry. The value of -4 is the temporary id of the actor to face;
// Player_Action_List_Face queues one for any actor key.
void Player_Action_List(const std::optional<ActorKey>& id, int64_t code,
                        std::optional<int64_t> value = std::nullopt);
void Player_Action_List_Face(const std::optional<ActorKey>& id, const ActorKey& target);
// The actor a -4 entry of this value faces (a handle of Player_Action_List_Face, else the owner
// of the temporary id), or nothing; a handle is used once.
std::optional<ActorKey> faceActionTarget(int64_t value);

// Clears the stack; a negative way also ends the walk (AstarOrNot cleared, MoveAction 0, the
// HUD move marker removed).
void Player_RunByWay(const std::optional<ActorKey>& id, int way);

// Stops the actor's walk (nothing: the main role), stands it and locks its movement input for
// lockSeconds. Locks add up to the latest deadline asked.
void Player_StopMove(const std::optional<ActorKey>& id = std::nullopt, double lockSeconds = 0);

// The sub-cell row offset of a server-moved actor's current waypoint, in cells (0: none).
// The cells themselves stay whole; the offset moves only the point the actor walks to.
double waypointRowOffset(const ActorKey& actor);
void forgetWaypointOffset(const ActorKey& actor);

// Walks the main role to cell (x, y) of dstMap, from srcMap (callers pass the current map):
// on another map by the quest walker's route, leg by leg to the gates, each leg ended by the
// arrival action; on the target map Player_RunTo(who, x, y, force, useAStar, passNpcs,
// stopShort), then for mode 1 the arrival action, for mode 2 nothing more, and mode 3 walks
// nothing; with fight, quest auto-fight of fightKind (0 when absent) after it. Without a cell
// the walk ends on arrival in the map. No route: the role is stopped for 0.1 s.
void Player_RunMap_To(int srcMap, int dstMap, const ActorKey& who, std::optional<int64_t> x,
                      std::optional<int64_t> y, bool force = false, bool useAStar = true,
                      bool passNpcs = false, bool stopShort = false, int mode = 1,
                      bool fight = false, std::optional<int64_t> fightKind = std::nullopt);
// Player_RunMap_To's arguments as the walker gets them (srcMap absent: the current map).
struct CrossMapCall {
    std::optional<int> srcMap;
    int dstMap = 0;
    std::optional<ActorKey> who;  // nothing: the main role
    std::optional<int64_t> x, y;
    bool force = false, useAStar = true, passNpcs = false, stopShort = false;
    int mode = 1;
    bool fight = false;
    std::optional<int64_t> fightKind;
};
// The walker Player_RunMap_To hands its calls to; the quest subsystem installs it when it
// registers. Unset, a call only logs a line.
std::function<void(const CrossMapCall&)>& crossMapWalker();

// Locks, offsets and face targets forgotten (the world's reset).
void resetMovement();

}  // namespace client
