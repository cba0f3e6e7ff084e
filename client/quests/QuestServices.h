// The quest subsystem's services to the world's value messages and NPC clicks: the tracker's
// redraws and row copy, the cross-map route tree, the touched bounty and clan NPC flags, the
// clan quest record and the NPC quest dialogs. The dialogs live in NpcQuestDialog.* and
// MoRenDialog.*, the tracker's parts in MissionList.*, MissionItem.* and TrackerAnims.*.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/quests/MissionTrack.h"

namespace client {

// Widgets of the tracker (layout "任务04"): its single row and the frame of three or more rows.
inline constexpr int kMissionListWidget = 42561;
inline constexpr int kMissionItemWidget = 44725;
// Whether the tracker's widget is visible (never, while the tracker is not built).
bool missionTrackerWidgetVisible(int tag);
// Redraws the single row from entry 1 of the tracked list; skipEffect keeps a pending
// completion effect for the next plain redraw. Nothing before the tracker is built.
void UpdateUI_UI_Mission_List(bool skipEffect = false);
// Redraws list row `row` (from 1) from the tracker copy; false when the row is not built.
bool UpdateUI_Mission_Item(int row);
// Re-flags the row effects after a list change, from the last entry to the first: done branch
// entries no longer replay their effect, finished bounty and main-line entries drop theirs,
// finished clan and rebirth entries show theirs; each changed entry is copied to its row.
void Clear_Ani_ZhiXian();
// The tracker's copy of the list (row 1 is replaced on a level-up).
std::vector<Mission_Track_Data>& getT_MissionItem();
// Replaces the tracker's row copy with a copy of the whole list and switches the tracker to
// the single row (one entry) or the list (two or more), rebuilding the list now or, with a
// delay, that many seconds later from the copy current then.
void Change_Mission_UI(std::optional<double> delay = std::nullopt);
// For a message that a burst may repeat: replaces the tracker's row copy now (what the next
// message reads) and switches and rebuilds the tracker once, at the frame, from the list as
// the frame leaves it.
void changeMissionUiAtFrame();
// Redraws the single-quest panel (UpdateUI_UI_Mission_List, effects played) once, at the frame.
void updateMissionListAtFrame();
// The tracker's pointing hand on the main-line quest: shown on the main-line row (counted
// from 1), taken off a row, or off the single-quest panel (row nothing). The row it is on;
// nothing when not shown.
void Update_MainMissionFingerAni();
void UpdateUI_AddFingerAni(size_t row);
void UpdateUI_DeleteFingerAni(std::optional<size_t> row);
void removePanelFingerAni();
struct MissionFinger {
    bool shown = false;
    std::optional<size_t> row;  // nothing: on the single-quest panel
};
const MissionFinger& missionFinger();
// Asks for the clan quest (9-83, empty).
void SendMsg_9_83();
// Rebuilds the cross-map route tree without the maps above the player's level (the shipped
// table MapID; mapId, the map the role is on, is only logged), unless the tree in place was
// built from the same map table for a level that leaves out the same maps. Built in
// MapWalker.cpp.
void Add_Limit_Map(int mapId);

// The NPC a dialog is opened for: its temporary id and cell.
struct NpcVisitInfo {
    int64_t dwtmpid = 0;
    int64_t xDes = 0;
    int64_t yDes = 0;
};
// The NPC quest dialog, pushed: kind MainLine (the last NPC dialog reply), 51076 or the clan
// NPC (entry.nQuestId the key), MemoirLine (the entry; mode 3 accept, 4 complete). The forms
// that return the root are in NpcQuestDialog.h.
void UI_New_Mission_Reward(const Mission_Track_Data& entry, int mode, int64_t kind, int64_t npcId,
                           const NpcVisitInfo& npc);
// The NPC's default chat dialog, pushed (MoRenDialog.h).
void UI_Mission_MoRenDLG(int64_t npcId);
void setTouchRiChangNpc(bool on);
bool touchRiChangNpc();
void setTouchJiaZuNpc(bool on);
bool touchJiaZuNpc();
// The clan quest record (the clan entry of the tracked list is a copy of it); empty until a
// clan message or the daily-activity list first fills it, never emptied again.
struct JiaZuMisInfo : Mission_Track_Data {
    JiaZuMisInfo() { MissionCategory = YouXianCategory = JiaZuLine; }
    bool filled = false;
};
JiaZuMisInfo& getJiaZuMisInfo();
// How many quest and default dialogs were opened (tests).
int missionDialogsOpened();

void resetQuestServices();

}  // namespace client
