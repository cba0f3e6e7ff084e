// The tracked quest list as the world's quest marks read it: the entries, the clan quest's
// NPC and whether a daily bounty ring can be taken.
// Least form: nothing fills the list from the server yet and nothing removes marks when a
// quest leaves it; the clan NPC is 0 (none) and no bounty ring can be taken until set; quest
// auto-fight is only recorded, and no NPC dialog is ever open.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

namespace client {

// Quest kinds.
enum ENUM_MISSION : int64_t { MainLine = 0, RewardLine = 2, MemoirLine = 3, JiaZuLine = 4, BraLine = 5 };
// Memoir quest states.
enum ENUM_MISION_STATE : int64_t {
    MisionNoAchieve = 0,
    MisionAchieve = 1,
    MisionComplete = 2,
    MisionFinal = 3
};
// Clan quest states (for main-line quests the quest state).
enum ENUM_JIAZUMISSION_STATUS : int64_t {
    JiaZuNoAchieve = 0,
    JiaZuContinue = 1,
    JiaZuFinished = 2,
    JiaZuGotRwd = 3,
    JiaZuEnd = 4
};

// One tracked quest.
struct Mission_Track_Data {
    int64_t MissionCategory = MainLine;
    int64_t MissionState = MisionNoAchieve;
    int64_t byQuestStatus = 0;
    int64_t dwQuestType = 0;        // memoir: 0 talk, 121 kill
    int64_t MissionTargetType = 0;  // 1 kill, 2 talk, 8 special map
    int64_t NowMonsterNum = 0;
    int64_t ShouldMonsterNum = 0;
    int64_t nQuestId = 0;
    int64_t dwID = 0;  // main-line quest id
    int64_t byState = 0;        // branch quests: 2 ready to hand in
    int64_t UpdatePlayAni = 0;  // 1: the tracker row plays its effect
};

// The tracked quests in list order.
std::vector<Mission_Track_Data>& getMissionTotal();
// The clan quest's NPC id (0: none).
int64_t getJiaNpc_Id();
void setJiaNpc_Id(int64_t npcId);
// 1 while a daily bounty ring can be taken.
int getRichangState();
void setRichangState(int state);

// Starts (on) quest auto-fight for the tracked quest at index of kind (0 any); the calls so far
// as {index, kind}.
void Mission_AutoFight(bool on, int64_t index, int64_t kind);
struct MissionAutoFightCall {
    int64_t index = 0;
    int64_t kind = 0;
    bool operator==(const MissionAutoFightCall&) const = default;
};
const std::vector<MissionAutoFightCall>& missionAutoFightCalls();
// The NPC's default chat dialog (null: closed) and the number of quest dialogs open.
engine::Node* getMoRenDLGNode();
int getNewMissionNode();
// As the quest module loads: no tracked quests, no clan NPC, no bounty ring.
void resetMissionTrack();

}  // namespace client
