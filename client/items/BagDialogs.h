// The bag's small dialogs, one of each kind open at a time, each pushed above the screen that
// opened it: the split dialog takes a number of items off a stack (3-15), the sell dialog
// confirms the sale of a valuable stack (4-38), the compose dialog turns sources into their
// result by a recipe of mydb_item_synthesis_tbl (4-106) and the batch-use dialog uses many
// items of one template at once (3-63). Also the entry points of the staged gift box and of
// the older role-and-bag screen that the item replies reach: each update function redraws its
// dialog when it is open and does nothing otherwise.
// The staged gift box itself is GiftView.h, the older role-and-bag screen BagView.h.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

struct Item_Data;

// Layouts and widget tags.
inline constexpr const char* kSplitLayout = "道具拆分";
inline constexpr int kSplitCellHostTag = 6974;
inline constexpr int kSplitNameTag = 31250;
inline constexpr int kSplitStackTag = 40883;
inline constexpr int kSplitCountTag = 25284;
inline constexpr int kSplitMinus10Tag = 50981;
inline constexpr int kSplitMinus1Tag = 18073;
inline constexpr int kSplitPlus1Tag = 1539;
inline constexpr int kSplitPlus10Tag = 25887;
inline constexpr int kSplitConfirmTag = 50356;
inline constexpr int kSplitCancelTag = 14883;

inline constexpr const char* kSellLayout = "出售界面";
inline constexpr int kSellCellHostTag = 44873;
inline constexpr int kSellNameTag = 137715;
inline constexpr int kSellStackTag = 21173;
inline constexpr int kSellConfirmTag = 50420;
inline constexpr int kSellCancelTag = 19644;

inline constexpr const char* kComposeLayout = "合成";
inline constexpr int kComposeSourceHostTag = 6580;
inline constexpr int kComposeResultHostTag = 27033;
inline constexpr int kComposeCountTag = 9810;
inline constexpr int kComposeNameTag = 19113;
inline constexpr int kComposeChanceTag = 56397;
inline constexpr int kComposeOneTag = 16781;
inline constexpr int kComposeAllTag = 29115;
inline constexpr int kComposeCloseTag = 19242;

inline constexpr const char* kBatchUseLayout = "批量开启";
inline constexpr int kBatchCellHostTag = 52390;
inline constexpr int kBatchNameTag = 20339;
inline constexpr int kBatchOwnedTag = 56637;
inline constexpr int kBatchCountTag = 9991;
inline constexpr int kBatchMinTag = 12179;
inline constexpr int kBatchMinus1Tag = 2939;
inline constexpr int kBatchPlus1Tag = 30221;
inline constexpr int kBatchMaxTag = 40848;
inline constexpr int kBatchConfirmTag = 1531;
inline constexpr int kBatchCancelTag = 41604;

// System messages.
inline constexpr int kSplitAtLeastOneMsg = 24002;   // the split count cannot go below 1
inline constexpr int kSplitAtMostMsg = 380186;      // nor above the stack size - 1
inline constexpr int kComposeNoStackMsg = 380209;   // compose all of a result that does not stack

// The staged gift box of a gift template with its claimed-stage mask and progress, for PushUI.
engine::Node* UI_GetGiftView(int64_t giftTemplateId, int64_t claimedMask, int64_t progress);
// The stage just claimed.
void UpdateUI_GetGiftView(int64_t stage);
// The compose dialog with the new remaining count.
void UpdateUI_composeView(int64_t remaining);
// The source template of the last compose request; nothing when none was sent.
std::optional<int64_t> g_getComposeItemId();
// The item side of the older role-and-bag screen.
void UpdateUI_BagView_Right();

// Split dialog of a bag record: null when the record is missing or a split dialog is open.
// The count runs from 1 to the stack size - 1; confirm closes and sends 3-15.
engine::Node* UI_ItemSplit(const Item_Data* record);
void InitUI_ItemSplit();
// Redraws the chosen count.
void UpdateUI_ItemSplit();
void CloseUI_ItemSplit();
void SetVisibleUI_ItemSplit(bool shown);
std::optional<bool> GetVisibleUI_ItemSplit();
// The open split dialog's root and chosen count (absent while closed).
engine::Node* ItemSplit_Root();
std::optional<int64_t> ItemSplit_Count();

// Sell dialog of a stored item id: closes an open one first; null without an id (or a record).
// Confirm sells the stack (4-38) and closes.
engine::Node* UI_SellWnd(std::optional<int64_t> id);
void InitUI_SellWnd();
// Fills the cell, the name and the stack size of the open dialog.
void UpdateUI_SellWnd();
void CloseUI_SellWnd();
engine::Node* SellWnd_Root();

// Compose dialog of a source template: closes an open one first; null without an id, without
// a recipe row or with a recipe needing fewer than 1 source (logged).
engine::Node* UI_composeView(std::optional<int64_t> srcTemplateId);
void InitUI_composeView();
// Redraws the have/need count from the bag.
void UpdateUI_composeView();
void CloseUI_composeView();
engine::Node* composeView_Root();
// 4-106 for count results of the source template; remembers the source.
void g_sendComposeMsg(int64_t srcTemplateId, int64_t count);
// The source template of the compose dialog opened last; nothing before the first.
std::optional<int64_t> g_composeItemModelId();

// Batch-use dialog of a stored item id: null when one is open, without an id or a record.
// The count starts at the template's total in the bag; confirm sends 3-63 for the id.
engine::Node* UI_BatchUseView(std::optional<int64_t> id);
void InitUI_BatchUseView();
// Redraws the owned and chosen counts (the chosen one lowered to the owned one).
void UpdateUI_BatchUseView();
void CloseUI_BatchUseView();
void SetVisibleUI_BatchUseView(bool shown);
std::optional<bool> GetVisibleUI_BatchUseView();
engine::Node* BatchUseView_Root();
std::optional<int64_t> BatchUseView_Count();

// Every dialog closed and the remembered compose sources gone (the state reset).
void resetBagDialogs();

}  // namespace client
