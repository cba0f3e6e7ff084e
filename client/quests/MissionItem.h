// The tracker rows' module ("任务追踪小控件"): one row per tracked quest in the tracker's list,
// drawn from the tracker copy (getT_MissionItem) by kind and state, with its eight buttons;
// the pending arrival action of the next quest teleport and the tracked row it applies to;
// and the small functions the quest screens share (Find_MapCategory, MainLine_Displayer,
// CompleteMission_AniChuanSong, Return_ZSheng_Index). Row numbers count from 1.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/kit/ListViewPlus.h"
#include "client/quests/MissionRows.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestCalls.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr const char* kMissionItemLayout = "任务追踪小控件";
// Widgets of a row.
enum MissionRowTag : int {
    kRowButtonTag = 37252,
    kRowFlyTag = 22561,
    kRowTitleTag = 64301,
    kRowCountTag = 45916,
    kRowClaimTag = 21684,
    kRowGoTag = 6388,
    kRowDailyTag = 39427,
    kRowIdleTag = 44667,
};

// The tracked row (counted from 1, as the tracker numbers its rows) the pending action applies
// to; -1 at load.
int64_t getTouchIndex();
void setTouchIndex(int64_t row);
// Sets the pending action for a teleport to the entry's target: click the NPC when the entry
// talks or its count is reached, else fight; a branch entry leaves it unchanged.
void Fun_TouchNpcOrMonter(const Mission_Track_Data& entry);
// Opens the screen serving a special-map quest by the map's special mark (3: the instance hub
// on its sky-tower page; 38: the personal-instance entry, for an even map id on id - 1 in hard
// mode); other maps nothing.
void Find_MapCategory(int64_t mapId);

// The list-item functions the tracker builds its list with.
ListView_ItemFUNs ListView_Mission_Item();
engine::Widget* UI_Mission_Item(int index, bool circular = false);
void InitUI_Mission_Item(int index);
void CloseUI_Mission_Item();
void SetDataUI_Mission_Item(const ListData& data, std::optional<int> mode = std::nullopt,
                            std::optional<int> perRow = std::nullopt,
                            std::optional<float> gap = std::nullopt);
// The built row of a row number; null when not built.
engine::Widget* missionRow(int index);
// Redraws only the count line of a main-line kill row; false when the row is not built.
bool UpdateUI_Mission_Monster(int index);
// The pointing hand on a row's button, or off it; false when the row is not built.
bool addRowFingerAni(int index);
bool deleteRowFingerAni(int index);
// A row's button touchable with the level-locked buttons hidden, or the reverse.
void Mission_CanDo_TouchButteon(engine::Node* row);
void Mission_NoDo_TouchButteon(engine::Node* row);

// The area of the first mydb_map_area_tbl row whose DefaultID is the map; nothing when none.
std::optional<int64_t> Return_ZSheng_Index(int64_t mapId);
// Draws a special-map main quest on a title and a count widget (sky tower, personal
// instance); entry and index, when given, say whose completion flag to clear in the live list.
void MainLine_Displayer(engine::Node* title, engine::Node* count, int64_t mapId, int64_t status,
                        const std::string& goalText, const Mission_Track_Data* entry = nullptr,
                        engine::Node* row = nullptr, int index = 0);
// The endless claim effect on a claim button (child tag 8).
void CompleteMission_AniChuanSong(engine::Node* widget);

// A rebirth or clan entry's row texts, which the single row shows for a lone one.
TrackerRowTexts missionRowTexts(const Mission_Track_Data& entry);

// As the module loads: no pending action, no touched row, no rows.
void resetMissionItem();

}  // namespace client
