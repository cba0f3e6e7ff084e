// The main-line quest messages: the login list (9-7), a new quest (9-2), progress (9-3), the
// finish (9-4), the NPC's quest talk (9-17) and the automatic-quest notice (9-19). Each keeps
// the main-line entries of the tracked list in step with the server and tells the tracker.
//
// A main-line entry's target: a quest handed in at an NPC walks to that NPC's cell; one without
// (szEndNpcList 0) to the spawn cell of the first monster of its szNeedMonsterList; a
// special-map quest (target type 8) only to its map until the server reports it cleared
// (status 2), then as the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/quests/MissionTrack.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/QuestCalls.h"

namespace netData {
class stQuestLogin;
class stQuestCreate;
class stQuestDoing;
class stQuestFinish;
class stQuestDialogRet;
class stQuestInfo;
}  // namespace netData

namespace client {

// Main-line target types.
inline constexpr int64_t kTargetKill = 1;
inline constexpr int64_t kTargetTalk = 2;
inline constexpr int64_t kTargetSpecialMap = 8;
// From this quest on a main-line quest may teleport and walk by itself.
inline constexpr int64_t kFirstTransformQuest = 108;
// Seconds after a new main-line quest into a non-empty list before the tracker's list view is
// rebuilt.
inline constexpr double kNewQuestListDelay = 0.08;

// The last NPC quest talk (9-17), read by the NPC quest dialog. Fun is the server's function
// token, kept as it came (never looked up) and sent back unchanged.
using MissionMsgData = QuestDialogMsg;
extern MissionMsgData Mission_Msg;
// Set when 9-2 brings quest 108 while other quests are tracked; the first-login walk reads
// and clears it.
extern bool First_Login_AchieveMission;

// The tracked entry of a main-line quest in the given status with the first condition's
// progress and target; nothing (with a log line) when the quest, or its target NPC or monster,
// has no row.
std::optional<Mission_Track_Data> mainLineEntry(const netData::stQuestInfo& info);

void CallBack_9_7(const netData::stQuestLogin& msg);
void CallBack_9_2(const netData::stQuestCreate& msg);
void CallBack_9_3(const netData::stQuestDoing& msg);
void CallBack_9_4(const netData::stQuestFinish& msg);
void CallBack_9_17(const netData::stQuestDialogRet& msg);
void CallBack_9_19();

// Registers the handlers (the quest message module's load).
void loadMainLineMsgs();
void resetMainLineMsgs();

}  // namespace client
