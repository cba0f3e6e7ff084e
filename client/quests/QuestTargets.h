// Where the targets of tracked quests stand, for the tracker's walks and teleports and the
// arrival after a teleport: tracked rows by their number, NPC and monster places from their
// tables, and the level gate of the daily activities.
#pragma once

#include <cstdint>
#include <optional>

#include "client/quests/MissionTrack.h"

namespace client {

// The tracked entry of a row counted from 1, or null for a row outside the list.
Mission_Track_Data* trackedRow(int64_t row);

// A map cell on a map, with the NPC or monster id standing there.
struct QuestPlace {
    int64_t mapId = 0;
    int64_t x = 0;
    int64_t y = 0;
    int64_t id = 0;
    bool operator==(const QuestPlace&) const = default;
};
// The place of an NPC (mydb_npcgen_tbl) or a monster (wx2_mydb_monster_tbl); nothing, logged,
// for an id without a row.
std::optional<QuestPlace> npcPlace(int64_t npcId);
std::optional<QuestPlace> monsterPlace(int64_t monsterId);
// The hand-in NPC of a main-line quest (szEndNpcList of mydb_questinfo_tbl) and of a bounty
// ring (of mydb_Sse_tbl); the first monster of a main-line quest's szNeedMonsterList.
std::optional<int64_t> mainQuestEndNpc(int64_t questId);
std::optional<int64_t> bountyEndNpc(int64_t ringId);
std::optional<int64_t> mainQuestMonster(int64_t questId);
// The level a main-line quest needs (dwLvNeed; 0 without a row).
int64_t mainQuestLevel(int64_t questId);

// The entry's kill count is reached.
inline bool countReached(const Mission_Track_Data& e) {
    return e.NowMonsterNum >= e.ShouldMonsterNum;
}
// The daily activities are open to the role: its level reaches dwOpenLevel of function 19 in
// mydb_FunctionOpen_tbl (without that row they count as open).
bool dailyActivitiesOpen();

}  // namespace client
