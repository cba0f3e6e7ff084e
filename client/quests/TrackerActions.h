// What the player's taps on the quest tracker do: walk to the current target of a tracked row
// (UIMission_FindRoad), the single row's tap and teleport button, the branch claim and go
// buttons, and the quest log button (pushMainMission). The teleport itself is FlyTo.h's.
// Rows count from 1, as the tracker numbers them.
//
//     UIMission_FindRoad(2);          // row 2: NPC walk, monster walk, fight here, or a screen
//     teleportSingleRow();            // the single row's teleport button (row 1)
//
// The screens these actions open are reached through trackerScreens(), so tests can watch
// them: the daily activities, the quest log, the
// personal-instance entry and the biography list with a quest's detail.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include <string>

namespace client {

// The walk token of a walk started from the single row.
inline constexpr int kSingleRowRoute = -2;

// Walks toward the current target of the tracked row: NPC walk, monster walk with the quest
// fight on arrival, map walk, the quest fight at once when the role stands within one cell of
// a kill target, or the screen that serves the quest. fromSingleRow makes the walk token -2
// (else the row). A row that is not tracked does nothing.
void UIMission_FindRoad(int64_t row, bool fromSingleRow = false);
// Every UIMission_FindRoad call since the last reset, tracked or not (diagnostics and tests).
struct FindRoadCall {
    int64_t row = 0;
    bool fromSingleRow = false;
    bool operator==(const FindRoadCall&) const = default;
};
const std::vector<FindRoadCall>& findRoadCalls();

// The single row's tap (button 42561 of the tracker; the guide presses it too): quest activity,
// then the walk of row 1 as the single row.
void tapSingleRow();
// The single row's teleport button (37446 of the tracker), for row 1: a branch quest opens its screen; a main-line
// special-map quest in status 0 or 1 opens its map's entry screen; otherwise, unless the main
// role is stunned (200048), the arrival action is set from row 1 and FlyTo_SendMessage(1)
// runs, the fly marked as a quest fly with row 1 selected.
void teleportSingleRow();
// The claim button: 9-67 for the branch quest of row 1.
void claimBranchReward();
// The go button: the screen serving the branch quest of row 1.
void goBranchQuest();
// The quest log on the first main-line row (or row 1 with its kind); 380123 for an empty list.
void pushMainMission();

// One walk the tracker asks of the cross-map walker: the NPC form (through NPC cells to one cell
// short, then talk), the monster form (onto the cell, then the quest fight of fightKind; absent:
// the main line) or the map form (to the map only).
enum class QuestWalkForm { Npc, Monster, Map };
struct QuestWalk {
    QuestWalkForm form = QuestWalkForm::Npc;
    int64_t mapId = 0;
    int64_t x = 0;
    int64_t y = 0;
    std::optional<int64_t> fightKind;
    bool operator==(const QuestWalk&) const = default;
};
// Where the walks go: Player_RunMap_To from the current map in the form's call, unless replaced.
std::function<void(const QuestWalk&)>& questWalker();

// Screens of other subsystems the tracker actions open.
struct TrackerScreens {
    // The daily activities on a page ("日常活动").
    std::function<void(const std::string& page)> dailyActivities;
    // The quest log on a row (counted from 1) and the row's kind.
    std::function<void(int64_t row, int64_t kind)> questLog;
    // The personal-instance entry of a map, hard mode or not.
    std::function<void(int64_t mapId, bool hard)> singleInstance;
    // The biography list with the detail of a memoir quest over it.
    std::function<void(int64_t questId)> biographyQuest;
};
// The slots; reset puts the logging defaults back.
TrackerScreens& trackerScreens();

void resetTrackerActions();

}  // namespace client
