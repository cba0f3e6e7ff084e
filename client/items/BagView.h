// The older role-and-bag screen ("背包"): the role's info tabs on the left and on the right the
// bag grid with three tabs, the money rows, the fill count and the sort. Nothing in the client
// opens it; its constructors are kept, and the live calls into it (getBagViewNode,
// UpdateUI_BagView, UpdateUI_BagView_Right, the money redraw, CloseUI_BagView) do nothing
// while it is closed. The left half shows the role equipment panel on the Role tab and the
// older martial-soul pages on the Soul tab, each the service of its own subsystem.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kBagViewLayout = "背包";
inline constexpr struct {
    int All = 1, Equip = 2, Item = 3;
} kBagViewTab{};
inline constexpr struct {
    int Role = 1, Title = 2, Soul = 3, Jade = 4;
} kBagViewInfoTab{};
inline constexpr int kBagViewBagTabTags[3] = {483, 25312, 35874};
inline constexpr int kBagViewBagTabLabelTags[3] = {35102, 52581, 48005};
inline constexpr int kBagViewInfoTabTags[4] = {36547, 46885, 59612, 11588};
inline constexpr int kBagViewInfoTabLabelTags[4] = {35076, 25554, 33705, 23566};
inline constexpr int kBagViewTitleTag = 12700;
inline constexpr int kBagViewLeftTag = 43325;
inline constexpr int kBagViewGridTag = 2362;
inline constexpr int kBagViewFillTag = 18525;
inline constexpr int kBagViewMoneyTags[3] = {14328, 58567, 32695};
inline constexpr int kBagViewCurrencyButtonTags[3] = {738, 100738, 200738};
// The system messages whose texts the currency buttons' tips show.
inline constexpr int kBagViewCurrencyTipMsgs[3] = {300002, 300001, 300003};
inline constexpr int kBagViewSortTag = 49338;
inline constexpr int kBagViewSortLabelTag = 46;
inline constexpr int kBagViewSortCountTag = 50462;
inline constexpr int kBagViewCloseTag = 59904;
inline constexpr int kBagViewLevelGate = 105;
inline constexpr int kBagViewLevelMsg = 200020;
// The left panel's z under the placeholder's parent.
inline constexpr int kBagViewLeftZOrder = 2;
inline constexpr const char* kSortCooldownKey = "countSortCD";  // shared with the bag window

// The screen's money text: the number below 10,000; whole ten-thousands and "万" from 10,000;
// whole hundred-millions and "亿" from 100,000,000.
std::string bagViewMoneyText(int64_t amount);

// The main role's level and money (gold, yuanbao, bound yuanbao); installed by the wiring.
struct BagViewRole {
    std::function<int64_t()> level;
    std::function<int64_t(int which)> money;  // 0 gold, 1 yuanbao, 2 bound yuanbao
    // The martial-soul step (dwID of the soul record); nothing without a record (step 1).
    std::function<std::optional<int64_t>()> soulStep;
};
BagViewRole& bagViewRole();

engine::Node* UI_BagView();
engine::Node* UI_BagViewEX();
// Refused below level 105 (200020); else the screen on the Soul tab, with 18-16 sent.
engine::Node* UI_BagViewEX1();
void InitUI_BagView();
void UpdateUI_BagView();
void UpdateUI_BagView_Left();
void UpdateUI_BagView_Money();
void CloseUI_BagView();
engine::Node* getBagViewNode();

// The open screen's tabs and the slots of its grid (template ids, -1 empty), for tests.
std::optional<int> bagViewTab();
std::optional<int> bagViewInfoTab();
std::vector<int64_t> bagViewSlots();

void resetBagView();

}  // namespace client
