// The quest teleport: FlyTo_SendMessage asks the server (2-141) to put the main role at the
// current target of a tracked row, and the state the teleport reply (FlyReply.h) reads: the
// map screen's fly flag and selected map, the purpose of the pending fly and the quest route
// number.
//
//     setTouchIndex(2); Fun_TouchNpcOrMonter(entry);   // what to do on landing
//     setFlyFindTreasure(QuestFlyQuest);               // a refusal walks instead
//     FlyTo_SendMessage(2);                            // 2-141 to the row's target
#pragma once

#include <cstdint>
#include <optional>

namespace client {

// Teleports to the current target of the tracked row (counted from 1; absent: 1) with 2-141,
// auto-fight stopped first. A main quest above the role's level sends nothing: the daily
// activities open when they are open to the role, else the quest log on that row. Rebirth
// quests, clan collect quests in progress and rows that are not tracked send nothing.
void FlyTo_SendMessage(std::optional<int64_t> row = std::nullopt);
// How many times FlyTo_SendMessage ran since the last reset.
int flyToRequests();
// Sends 2-141 stMomentMove: the map, the NPC or monster at the target (0: none), the cell and
// the target type (every caller sends 1).
void Send_Message_2_141(int64_t mapId, int64_t targetId, int64_t x, int64_t y,
                        int64_t targetType = 1);

// The fly flag: -1 at start, 1 once an area flight has been asked.
int getMapFly();
void setMapFly(int value);
// The map the last area flight aimed at (the area's default map); 0 before any.
int getMapSelectedID();
void setMapSelectedID(int mapId);

// What the pending fly is for, read by a refusal that walks instead: a treasure fly walks to
// the dig point of the treasure map in use, a quest fly to the tracker's target.
enum QuestFlyPurpose : int { QuestFlyNone = 0, QuestFlyTreasure = 1, QuestFlyQuest = 2 };
int getFlyFindTreasure();
void setFlyFindTreasure(int purpose);
// The treasure map in use and its two dig points (point 1 for map item 16000061, point 2 for
// 16000062), as the treasure screen leaves them before its fly.
struct DigPoint {
    int64_t MapId = 0;
    int64_t nx = 0;
    int64_t ny = 0;
    bool operator==(const DigPoint&) const = default;
};
struct TreasureFly {
    int64_t itemId = 0;
    DigPoint points[2] = {};
};
const TreasureFly& getTreasureFly();
// Set by the treasure map at every change of the selected map or of a slot's spot.
void setTreasureFly(const TreasureFly& fly);

// The quest route number: the walk a cross-map quest walk belongs to; one in progress ends when
// it changes, and so do the checks of a landed quest teleport. 0 at start.
void setMissionListNum(int number);
int getMissionListNum();

// Set by the map screen before a teleport from its lists, so that the granted reply starts no
// quest follow-up; the reply clears it.
extern bool Mission_Change;

// Back to the start: flag -1, no selected map, no purpose or treasure, no marker, route
// number 0, no requests counted.
void resetFlyTo();

}  // namespace client
