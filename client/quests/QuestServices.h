// The quest subsystem's services to the world's value messages and NPC clicks: the tracker's
// redraws and row copy, the cross-map route tree, the clan and bounty NPC marks and the NPC
// quest dialogs.
// Least form: the tracker and the dialogs are not built: redraws and dialogs only log a line
// (the dialogs are counted), the marks and the clan quest state are only kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/quests/MissionTrack.h"

namespace client {

// Widgets of the tracker (layout "任务04"): its list and its single row.
inline constexpr int kMissionListWidget = 42561;
inline constexpr int kMissionItemWidget = 44725;
// Whether the tracker's widget is visible (never, while the tracker is not built).
bool missionTrackerWidgetVisible(int tag);
void UpdateUI_UI_Mission_List(bool all);
void UpdateUI_Mission_Item(int row);
void Clear_Ani_ZhiXian();
// The tracker's copy of the list (row 1 is replaced on a level-up).
std::vector<Mission_Track_Data>& getT_MissionItem();
// Asks for the clan quest (9-83, empty).
void SendMsg_9_83();
// Rebuilds the cross-map route tree without the maps above the player's level.
void Add_Limit_Map(int mapId);

// The NPC a dialog is opened for: its temporary id and cell.
struct NpcVisitInfo {
    int64_t dwtmpid = 0;
    int64_t xDes = 0;
    int64_t yDes = 0;
};
// The NPC quest dialog: mode 3 accept, 4 complete.
void UI_New_Mission_Reward(const Mission_Track_Data& entry, int mode, int64_t kind, int64_t npcId,
                           const NpcVisitInfo& npc);
// The NPC's default chat dialog.
void UI_Mission_MoRenDLG(int64_t npcId);
void setTouchRiChangNpc(bool on);
bool touchRiChangNpc();
void setTouchJiaZuNpc(bool on);
bool touchJiaZuNpc();
struct JiaZuMisInfo {
    int64_t byQuestStatus = JiaZuNoAchieve;
};
JiaZuMisInfo& getJiaZuMisInfo();
// How many quest dialogs were opened (tests).
int missionDialogsOpened();

void resetQuestServices();

}  // namespace client
