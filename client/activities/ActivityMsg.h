// The daily activities' messages: the registrar of the route table's second batch, which binds
// the day-activity state's replies beside the dreamland's, and the handlers that the route table
// binds by name.
#pragma once

#include <cstddef>
#include <string>

#include "about_activities_2.pb.h"
#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "client/activities/DayActivities.h"

namespace client {

void Activity_RegisterMsg();

// The day-activity snapshot, a notice of one, the join reply, the GM notice.
void CallBack_9_49(const netData::stSendDayActivitys& msg);
void CallBack_9_48(const netData::stNoticeActivityState& msg);
void CallBack_9_25(const netData::stQueryJoinDayActivity_Ret& msg);
void CallBack_9_30(const netData::stGmChatNotice& msg);
// The boss room's damage ranking and the spirit-stone contest's points ranking, handed to the
// world-battle panel.
void CallBack_2_104(const netData::stBossRoomRank& msg);
void CallBack_28_60(const netData::stJSBattleInfo& msg);

// The records the two rankings make: names converted from the server's code page (the own name
// of the points ranking is the main role's, already UTF-8), the points ranking sorted highest
// first (equal points keep the message order) and its own place that of the first line bearing
// the own name, found over the whole sorted list. Each keeps at most the first
// kActBattleRankRows lines; a longer list is the server's fault and is cut, with one log line.
inline constexpr size_t kActBattleRankRows = 100;
ActBattle_RankData bossRoomRank(const netData::stBossRoomRank& msg);
ActBattle_RankData jsBattleRank(const netData::stJSBattleInfo& msg, const std::string& myName);

// Defines the module that registers the registrar and the handlers by name when it loads.
void registerActivityMsgModule();

}  // namespace client
