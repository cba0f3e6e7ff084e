// The bag window: the seven currency rows on the left and a scrolling grid of the bag's slots
// on the right, five a row, filtered by tab. On All every item stands at its own slot, with
// gaps; on the filtered tabs the items are packed in slot order. A tap opens the item's tip
// and marks the item; in sell mode a tap sells it at once. The sort button asks the server to
// sort the bag and then waits 30 seconds under the server clock's key "countSortCD", kept for
// the whole run. The window counts as a full-screen screen while it is open.
//
// Opened with PushUI(UI_BagWnd()) by the HUD, the skill bar and the bag-full box 30006; its
// close is called by the screens that lead elsewhere and by the close-all list.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// The window's tabs; Item has no button.
inline constexpr struct {
    int All = 1;
    int Equip = 2;
    int Item = 3;
    int Frag = 4;
    int Material = 5;
} g_BagWndTab;

// Layout "背包新01" and its widgets.
inline constexpr const char* kBagLayout = "背包新01";
inline constexpr const char* kBagCellFrameLayout = "背包格子";
inline constexpr int kBagTabAll = 14;
inline constexpr int kBagTabEquip = 13;
inline constexpr int kBagTabFrag = 12;
inline constexpr int kBagTabMaterial = 11;
inline constexpr int kBagTabLabelAll = 37546;
inline constexpr int kBagTabLabelEquip = 56797;
inline constexpr int kBagTabLabelFrag = 1152;
inline constexpr int kBagTabLabelMaterial = 4398;
inline constexpr int kBagCurrencyList = 41885;
inline constexpr int kBagGrid = 55814;
inline constexpr int kBagCapacity = 52200;
inline constexpr int kBagSort = 4675;
inline constexpr int kBagSortReady = 13306;
inline constexpr int kBagSortCountdown = 13746;
inline constexpr int kBagSell = 29119;
inline constexpr int kBagSellWord = 10558;
inline constexpr int kBagSellNotice = 25596;
inline constexpr int kBagShop = 33352;
inline constexpr int kBagClose = 50263;
inline constexpr const char* kBagSortKey = "countSortCD";
inline constexpr int kBagSellNoticeMsg = 380072;
inline constexpr int kNotSaleableMsg = 32003;
inline constexpr const char* kBagCheckPicture = "res/UIEditor/zerarurezudare/beibao/13176_3.png";
inline constexpr const char* kSellWordOff = "res/UIEditor/zerarurezudare/beibao/word_chushou.png";
inline constexpr const char* kSellWordOn = "res/UIEditor/zerarurezudare/beibao/word_chushou_2.png";

// The window on a tab (absent: All); an open window is closed first and built anew. Its
// root for PushUI; null, with a log line, while the layout table lacks it.
engine::Node* UI_BagWnd(std::optional<int> tab = std::nullopt);
// Builds the window's parts (UI_BagWnd calls it).
void InitUI_BagWnd();
// When open: both halves.
void UpdateUI_BagWnd();
// When open: capacity, tab look and grid.
void UpdateUI_BagWnd_Right();
// What a tab button does: another tab becomes current and the right half is redrawn; the
// current tab does nothing.
void BagWnd_SelectTab(int tab);
// When open: the seven currency rows.
void UpdateUI_BagWnd_Left();
void CloseUI_BagWnd();
void SetVisibleUI_BagWnd(bool visible);
// The open window's root, or null.
engine::Node* getBagWndNode();
std::optional<bool> GetVisibleUI_BagWnd();

// What the open window shows (tests, pictures): the tab, the selected item (-1 at opening,
// -2 after a sell-mode toggle), sell mode, the slots of the grid (an item id or -1) and the
// sort cooldown's end (a server second, 0 = none; kept while closed).
int bagWndTab();
int64_t bagWndSelected();
bool bagWndSellMode();
const std::vector<int64_t>& bagWndSlots();
int64_t bagWndSortCooldownEnd();
// Closed, and no cooldown (the client's state reset).
void resetBagWnd();

}  // namespace client
