// The rebirth quests (9-95 to 9-98): kills on the map of the rebirth level, in rings, each done
// ring's reward claimed from the tracker row. The rebirth record is the tracked rebirth entry;
// while it is there, 9-95 only updates the entry and never inserts one.
#pragma once

#include "client/quests/MissionTrack.h"

namespace netData {
class stRollQuestInfo;
class stRollQuestGetReward_Ret;
class stRollQuestUpdate;
}  // namespace netData

namespace client {

// Rebirth quest states (questStatus of 9-95).
enum ZhuanShengState : int64_t { ZhuanShengRunning = 1, ZhuanShengDone = 2, ZhuanShengOver = 3 };

// The rebirth record; nothing while no rebirth quest is tracked.
const std::optional<Mission_Track_Data>& getZhuanShengMission();

void CallBack_9_95(const netData::stRollQuestInfo& msg);
void CallBack_9_97(const netData::stRollQuestGetReward_Ret& msg);
void CallBack_9_98(const netData::stRollQuestUpdate& msg);
// Claims the reward of the done ring (the tracker's claim button).
void SendMsg_9_96();

// Registers the handlers (the quest message module's load).
void loadRebirthQuestMsgs();
void resetRebirthQuests();

}  // namespace client
