// The quest log "任务02": the tracked quests sorted into five tabs by kind (main, rebirth,
// bounty, clan, branch; memoir quests have no tab and are served by the biography screens), the
// detail of one selected entry with its target, description and rewards, and one action
// button: teleport to the target, fly to the rebirth quest's map area, open the screen that
// serves a branch guide quest, or claim a finished branch guide quest. Rows ("任务03") are made
// only when the list asks for them, from a template loaded once per run.
//
// The log reads the tracked list (MissionTrack.h) when it opens and when a row is tapped, and
// does not follow it while open. The selection is a position in that list (from 0); the
// action button finds its entry again before acting (by dwID for the main line, the first
// rebirth entry for a rebirth, nQuestId for the rest) and only closes the log when it is gone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestCalls.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"
#include "engine/ui/Widget.h"

namespace client {

// One row: a copy of a tracked entry taken when the tab was drawn, with its row text
// (TargetDiag) and whether it is drawn marked.
struct MissionMainRow : Mission_Track_Data {
    bool Selected = false;
};

// System messages: an empty tracked list, and the "not accepted yet" texts of a clan and of a
// bounty entry.
inline constexpr int kMissionLogEmptyMsg = 380123;
inline constexpr int kClanNotAcceptedMsg = 385201;
inline constexpr int kBountyNotAcceptedMsg = 385202;

void InitUI_MissionMain(int64_t index, int64_t kind);
void UpdateUI_MissionMain(int64_t index, int64_t kind);
void CloseUI_MissionMain();
void SetVisibleUI_MissionMain(bool visible);
std::optional<bool> GetVisibleUI_MissionMain();
int64_t MisMain_getCurmiscategory();
void MisMain_setCurmiscategory(int64_t kind);
// The five tab images with the tab of kind current; nothing for a kind without a tab.
void Tag_CategoryShader(int64_t kind);
// The rows of the opening tab; rows whose text equals text are marked, and that tab's marks
// take the selected look.
void Open_Click_MissionCategory(int64_t kind, const std::string& text);
// Reward panels of the entry at a position, by kind.
void MissionMain_ZhuReward(int64_t index);
void MissionMain_ZShengReward(int64_t index);
void MissionMain_RiReward(int64_t index);
void MissionMain_JiaZuReward(int64_t index);
void MissionMain_YinReward(int64_t index);
void MissionMain_setPressId(int64_t index);

// The selection while open: position and kind (-1 when none or closed).
int64_t missionMainSelected();
int64_t missionMainSelectedKind();
// The rows of the current tab.
const std::vector<MissionMainRow>& missionMainRows();

// Row module on "任务03".
ListView_ItemFUNs ListView_MissionMain_Item();
engine::Widget* UI_MissionMain_Item(int n, bool circular = false);
void InitUI_MissionMain_Item(int n);
bool UpdateUI_MissionMain_Item(int n);
void SetDataUI_MissionMain_Item(const std::vector<MissionMainRow>& rows,
                                std::optional<int> mode = {}, std::optional<int> perRow = {},
                                std::optional<float> spacing = {});
void CloseUI_MissionMain_Item();

// The amount text of a reward slot: nothing for 0 and 1, else Change_Num's short number.
std::optional<std::string> missionRewardAmountText(int64_t amount);
// A reward slot of the quest screens: the icon centred (or at `at`), the name under it and the
// amount, when given, at the icon's lower right; the slot is shown and an earlier content
// replaced. The clear form empties and hides the slot.
void fillMissionRewardSlot(engine::Widget* slot, engine::Ref<engine::Node> icon,
                           const std::string& name, std::optional<std::string> amount,
                           std::optional<engine::Vec2> at = std::nullopt);
void clearMissionRewardSlot(engine::Widget* slot);

// As the module loads: closed, no selection, the main tab current.
void resetMissionMain();

}  // namespace client
