// The daily clan quests at the clan NPC 61330 (9-80 to 9-88): the clan quest record, the clan
// entry of the tracked list (a placeholder, quest 9999, before the first clan message), the
// NPC's dialogs after the player clicked it, the walk to a kill ring's monster, the bag count
// of a collect ring, and the clan quest requests.
#pragma once

#include <cstdint>

#include "client/quests/MissionTrack.h"
#include "client/quests/QuestCalls.h"

namespace netData {
class stClanQuestInfoPB;
class stGetCQuestRwdRet;
class stAcceptClanQuestRet;
class stCQuestUpdateFinishCnt;
}  // namespace netData

namespace client {

// Modes of the NPC quest dialog for the clan NPC.
enum ENUM_JIAZU_STATUS : int64_t { JiaZuAchieve = 10, JiaZuContinueMode = 11, JiaZuCompleted = 12 };
// Ring types (QuestType of mydb_questclaninfo_tbl).
enum ENUM_JIAZU_CATOGORY : int64_t { KillMonster = 1, CollectMaterial = 2 };
// The placeholder entry's quest id, its ring count and the level clan quests start at.
inline constexpr int64_t kClanPlaceholderQuest = 9999;
inline constexpr int64_t kClanRingCount = 20;

void CallBack_9_80(const netData::stClanQuestInfoPB& msg);
void CallBack_9_82(const netData::stGetCQuestRwdRet& msg);
void CallBack_9_85(const netData::stAcceptClanQuestRet& msg);
void CallBack_9_86(const netData::stCQuestUpdateFinishCnt& msg);

// Applies the record to the tracked list by its state (dialogs, entry, walk).
void Update_JiaZuMission();
// Shows the placeholder entry (ring 0 of 20) before the first clan message.
void DisPlay_JiaZuMission();
// Removes every clan entry, redraws and clears the clan NPC's mark. No toast.
void Exit_JiaZuMission();
// The first clan NPC in view carrying one of the quest marks 100, 101, 102 loses that mark.
void Clear_Ani_JiaZuNpc();

// The clan quest requests: claim (9-81 with the ring's group), accept (9-84), and hand in the
// collected items (9-88, only for a collect ring's entry).
void SendMsg_9_81(int64_t level);
void SendMsg_9_84();
void SendMsg_9_88(const Mission_Track_Data& entry);
// Whether the next taken ring walks to its monster.
bool clanWalkPending();

// Registers the handlers (the quest message module's load).
void loadClanQuestMsgs();
void resetClanQuests();

}  // namespace client
