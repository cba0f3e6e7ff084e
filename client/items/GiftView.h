// The staged gift box: a bag item whose rewards are paid out in stages, each unlocked by a
// level, a realm level or a day count. The screen opens on the server's 3-44 (UI_GetGiftView,
// declared with the bag's dialogs) with the stages of mydb_jianglibaoxiang_tbl; a stage whose
// requirement is met is claimed with 3-45, and a successful reply stamps it and flies its
// visible reward icons to the bag, or closes the screen when it was the last open stage.
//
// The claims name the stack the player opened: the item of the last use request (2-108) when
// it is of this box and still in the bag, otherwise the first bag record of the box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

// The kinds of staged boxes (the stage rows' `type`).
inline constexpr struct {
    int Level = 7;
    int Jingjie = 3;
    int Day = 4;
} g_rewardType{};

inline constexpr const char* kGiftViewLayout = "礼包开启01";
inline constexpr const char* kGiftRowLayout = "礼包开启02";
inline constexpr int kGiftCloseTag = 37295;
inline constexpr int kGiftTitleTag = 21825;
inline constexpr int kGiftListTag = 35079;
inline constexpr int kGiftRowTextTag = 56565;
inline constexpr int kGiftRowClaimTag = 24737;
inline constexpr int kGiftRowStampTag = 60458;
inline constexpr int kGiftRowHolderTags[4] = {11, 12, 13, 14};
inline constexpr float kGiftCellScale = 0.56f;
// A row's extent in the list (its layout is built on the design size).
inline constexpr float kGiftRowWidth = 580, kGiftRowHeight = 100;

// One stage of the open box.
struct GiftStage {
    int64_t rewardLevel = 0;
    int type = 0;
    int64_t value = 0;
    std::string itemAndNum;
    int claimed = 0;  // 1 claimed
};

// The title picture of a box kind; empty for another kind.
std::string giftTitleImage(int type);
// The requirement text of a stage by the box's kind.
std::string giftRequirementText(int type, int64_t value);
// The rewards of an itemAndNum text: template id and count pairs, at most four.
std::vector<std::pair<int64_t, int64_t>> giftRewards(const std::string& itemAndNum);

void InitUI_GetGiftView();
void CloseUI_GetGiftView();
void SetVisibleUI_GetGiftView(bool shown);
std::optional<bool> GetVisibleUI_GetGiftView();
engine::Node* GetGiftView_Root();
// The open box: its stages in stage order and the item the claims name.
const std::vector<GiftStage>& giftViewStages();
std::optional<int64_t> giftViewItemId();
// The row widget showing a stage while the list holds it, or null.
engine::Widget* giftViewRow(int64_t stage);

// The screen closed and forgotten (the state reset).
void resetGiftView();

}  // namespace client
