// The daily bounty loop at NPC 51076 (9-57, 9-59, 9-66) and the branch guide quests (9-41,
// 9-67). The bounty loop keeps one tracked entry for the current ring, marks the NPC while a
// ring can be taken, opens the NPC's dialogs after the player clicked it, walks to the ring's
// monster once taken, and gives the daily-activity list its ring counter. A done branch quest
// waits, sorted to the top, until its reward is claimed.
#pragma once

#include <cstdint>

#include "client/quests/QuestCalls.h"

namespace netData {
class stNewLoopQuestRet;
class stBranchQuestInfo;
class stGetBranchAward;
}  // namespace netData

namespace client {

// Bounty ring states (questState of 9-57).
enum BountyState : int64_t {
    BountyOffered = 0,
    BountyTaken = 1,
    BountyKillsDone = 2,
    BountyNoRing = 3,
    BountyNoRingLeft = 4
};

// Whether the next 9-57 in the taken state walks to the ring's monster.
bool bountyWalkPending();

void CallBack_9_57(const netData::stNewLoopQuestRet& msg);
void CallBack_9_59();
void CallBack_9_66();
void CallBack_9_41(const netData::stBranchQuestInfo& msg);
void CallBack_9_67(const netData::stGetBranchAward& msg);

// Registers the handlers (the quest message module's load).
void loadBountyQuestMsgs();
void resetBountyQuests();

}  // namespace client
