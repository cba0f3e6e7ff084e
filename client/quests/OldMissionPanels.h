// The older quest panels: a simpler tracker panel "主界面_任务" (UI_Mission_List), its quest
// detail "任务02" (UI_Main_Mission) and the detail's rows "任务03" (UI_Custom_NewItem). They
// read the older quest list Mission_9_2, which stays empty, and nothing in the running client
// opens the tracker panel, so none of them is ever shown; they are kept whole all the same.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "client/quests/MissionTrack.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

// The older tracker's collapse state: 1 expanded (start), -1 collapsed.
extern int b_ChangeButton;
// Category prefixes of the older panels by MissionCategory (0, 1, 2); empty for another.
const char* CMission_TitlecategoryTestDisplay(int64_t category);

// The list the older panels read: Mission_9_2 unless another one is given (null: back to it).
void useOldMissionList(const std::vector<Mission_Track_Data>* list);
const std::vector<Mission_Track_Data>& oldMissionList();

// The older tracker's root; null, since nothing opens the panel.
engine::Node* get_Mission_List();
engine::Node* UI_Mission_List();
void InitUI_Mission_List();
void UpdateUI_Mission_List();
void CloseUI_Mission_List();
// Draws entry index (from 1) of the older list into one row's title and target holders.
void Mission_DisplayTips(int64_t targetType, int titleTag, int targetTag, int index);

engine::Node* UI_Main_Mission();
void InitUI_Main_Mission();
// Draws one target line of entry index (from 1) into holder 51503 or 60478.
void Target_Mission_Tex(engine::Node* root, int holderTag, int index);
// Selects entry index (from 1) and redraws the detail; the same index again does nothing.
void setPressId(int index);
void UpdateUI_Main_Mission();
void CloseUI_Main_Mission();
// The selected entry of the older detail (0: none).
int mainMissionSelected();

engine::Widget* UI_Custom_NewItem(int index, bool circular = false);
void InitUI_Custom_NewItem(int index);
void SetUI_List_Data(const std::vector<Mission_Track_Data>& list);
void SetDataUI_Custom_NewItem(const std::vector<Mission_Track_Data>& data,
                              std::optional<int> mode = {}, std::optional<int> perRow = {},
                              std::optional<float> spacing = {});
bool UpdateUI_Custom_NewItem(int index);
void CloseUI_Custom_NewItem();
ListView_ItemFUNs ListView_Custom_NewItem();

void resetOldMissionPanels();

}  // namespace client
