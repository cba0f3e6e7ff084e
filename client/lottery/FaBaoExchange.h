// The exchange panel "法宝抽奖02", the lottery screen's third tab: the talismans and fragments
// that essence buys, on three sub-tabs by quality, two offers a row; an offer exchanges (28-58)
// or, for a fragment the bag holds enough of, opens the compose dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "client/lottery/FaBaoMelting.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kFBExchangeRowLayout = "法宝抽奖03";

// The sub-tabs by the tag of their buttons: quality 2 BaoQi, 3 XianQi, 4 ShenQi.
inline constexpr int BaoQi = 3, XianQi = 4, ShenQi = 5;
// Widgets of "法宝抽奖02": the list, the sub-tab labels (in sub-tab order), the essence and
// the button to melting; of its offer "法宝抽奖03".
inline constexpr int kFBEList = 2, kFBEEssence = 9, kFBEToMelting = 10;
inline constexpr int kFBESubTabLabel[3] = {6, 7, 8};
inline constexpr int kFBERowCell = 2, kFBERowName = 3, kFBERowPrice = 4, kFBERowHeld = 5, kFBERowExchange = 6,
                     kFBERowCompose = 7;
inline constexpr float kFBEOfferSpacing = 255;
inline constexpr const char* kFBESecondOffer = "offer2";
// No free bag cell.
inline constexpr int kFBENoRoomMsg = 380054;

engine::Node* UI_FaBao_Exchange();
void InitUI_FaBao_Exchange();
// No sub-tab: the refresh after a reply (the offer last acted on and the essence); a sub-tab:
// the list of that sub-tab, made current. Nothing while closed.
void UpdateUI_FaBao_Exchange(std::optional<int> subTab = std::nullopt);
void CloseUI_FaBao_Exchange();
void SetVisibleUI_FaBao_Exchange(bool visible);
std::optional<bool> GetVisibleUI_FaBao_Exchange();
// The sub-tab shown (kept for the run).
int faBaoExchangeSubTab();
// The offers of a sub-tab, in list order.
std::vector<TalismanRow> faBaoExchangeOffers(int subTab);
void resetFaBaoExchange();

// The row module of the list: two offers a row.
ListView_ItemFUNs ListView_List_FaBao_Exchange();
engine::Widget* UI_List_FaBao_Exchange(int index, bool wrap);
void InitUI_List_FaBao_Exchange(int index);
bool UpdateUI_List_FaBao_Exchange(int index);
bool UpdateUI_List_FaBao_Exchange_LR(int index, int column);
void SetDataUI_List_FaBao_Exchange(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                   std::optional<float> spacing);
void CloseUI_List_FaBao_Exchange();
// The row and column of the offer last acted on ({0, 0} before one).
std::pair<int, int> g_FaBaoExchange_List_index();
// The root while open (tests and the pictures).
engine::Node* faBaoExchangeRoot();

}  // namespace client
