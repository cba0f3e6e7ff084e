// The mystery shop "神秘商店01": the goods of one NPC of mydb_MysteryShop_tbl with the counts
// the server says were bought, opened by the server's 4-119 after an NPC visit; a goods is
// bought through the shared buy dialog (4-120, answered by 4-121).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "client/shop/ShopScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stSMShopPlayer;
class stSMShopBuyItem_Ret;
}  // namespace netData

namespace client {

inline constexpr const char* kMysteryShopTable = "mydb_MysteryShop_tbl";
inline constexpr int kMysteryResultBase = 37000;

// Widgets of "神秘商店01" and of its cell "神秘商店02".
inline constexpr int kSMClose = 3, kSMRecharge = 4, kSMList = 5, kSMGold = 6, kSMYb = 7, kSMBindYb = 8;
inline constexpr int kSMCellName = 2, kSMCellPrice = 3, kSMCellCost = 4, kSMCellLimit = 5, kSMCellBadge = 6,
                     kSMCellIcon = 7, kSMCellPriceIcon = 8, kSMCellCostIcon = 9, kSMCellBuy = 10;
inline constexpr int kSMCellIconTag = 1;
inline constexpr const char* kSMCellLayout = "神秘商店02";

// One row of mydb_MysteryShop_tbl; rows are numbered from 1 in table order.
struct MysteryShopRow {
    int64_t row = 0;
    int64_t nNpcID = 0;
    int64_t nItemID = 0;
    int64_t Price = 0;
    int64_t nCost = 0;
    int64_t nCostType = 0;
    int64_t nLimit = 0;
    std::string LeftPicture;
};

// The NPC of the last 4-119 (0 before one); the buy dialog names it in 4-120.
extern int64_t SM_ShopNpc;
// The rows of that NPC, in table order.
extern std::vector<MysteryShopRow> SM_ShopItems;
// The bought count of a table row (0 until a 4-119 gives one); kept for the run.
int64_t mysteryBought(int64_t row);

void CallBack_4_119(const netData::stSMShopPlayer& msg);
void CallBack_4_121(const netData::stSMShopBuyItem_Ret& msg);

engine::Node* UI_SM_Shop();
void InitUI_SM_Shop();
void UpdateUI_SM_Shop();
// Its close, CloseUI_SM_Shop, is in ShopScreens.h.

// The list-item module of the shop's rows of two cells.
ListView_ItemFUNs ListView_SM_ShopItem();
engine::Widget* UI_SM_ShopItem(int row, bool circular = false);
void InitUI_SM_ShopItem(engine::Widget* row, int goods);
void SetDataUI_SM_ShopItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                           std::optional<float> gap);
void CloseUI_SM_ShopItem();
bool UpdateUI_SM_ShopItem(int row);
// The open shop's root, or null (tests).
engine::Node* smShopRoot();

// The older buy dialog of the mystery shop "神秘商店03", which nothing in play opens (the shared
// buy dialog took its place): goods `goods` (from 1) of SM_ShopItems with its item, stack size
// and unit price, a count set to one, set to the largest count or stepped by one between 1 and
// the largest, and a confirm that sends 4-120 itself. Nothing for a goods not listed.
engine::Node* UI_SM_ShopBuy(int goods);
void CloseUI_SM_ShopBuy();
// The largest count of one purchase: the allowance left, at most one stack, at least 1.
int64_t smShopBuyLargest(const MysteryShopRow& goods);
// Its count and whether it is open (tests).
int64_t smShopBuyCount();
bool smShopBuyOpen();
inline constexpr int kSMBuyIcon = 3, kSMBuyName = 4, kSMBuyStack = 5, kSMBuyPrice = 6, kSMBuyCount = 7,
                     kSMBuyOne = 8, kSMBuyMax = 9, kSMBuyMinus = 10, kSMBuyPlus = 11, kSMBuyConfirm = 12,
                     kSMBuyClose = 13, kSMBuyPriceIcon = 14;
inline constexpr int kSMBuyIconTag = 1;
// The row widget made for a list row, or null (tests).
engine::Widget* smShopRow(int row);

void resetSMShop();
// The module "res/UIEditor/Code/SM_Shop": registers the two handlers for the route table.
void loadSMShopModule();

}  // namespace client
