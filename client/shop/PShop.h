// The portable shop "随身商店01" that the bag's shop button opens: the Buy tab sells the goods of
// mydb_Shop_tbl through the buy dialog (4-65), the Repurchase tab lists the items sold, as the
// server reports them (4-112, answered by 4-113), and buys one back (4-110).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/items/ItemMsg.h"
#include "client/shop/ShopScreens.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

// One entry of the buy-back list (what 4-113 reports, in its order).
using Repurchase_Data = RepurchaseEntry;

inline constexpr int kPShopTabBuy = 1, kPShopTabRepurchase = 2;
// Widgets of "随身商店01" and of its cell "随身商店02".
inline constexpr int kPShopClose = 3, kPShopBuyTab = 4, kPShopRepurchaseTab = 5, kPShopTabImageA = 6,
                     kPShopTabImageB = 7, kPShopList = 8, kPShopGold = 9;
inline constexpr int kPCellName = 2, kPCellPrice = 3, kPCellPriceIcon = 4, kPCellBuy = 5, kPCellBuyBack = 6,
                     kPCellIcon = 7;
inline constexpr int kPCellIconTag = 1;
inline constexpr const char* kPShopCellLayout = "随身商店02";

// One row of the buy list: a key of mydb_Shop_tbl and its row.
struct PShopGoods {
    int64_t index = 0;
    int64_t nItemID = 0;
    int64_t Price = 0;
    int64_t btChargeUnit = 0;
};

// A goods cell of "随身商店02".
class CPShopCell {
public:
    CPShopCell() { ctor(); }
    void ctor();
    // Builds the cell's widget from its layout (null without the layout).
    engine::Widget* create();
    // Fills the cell for a buy row or a buy-back entry; false (logged, the cell left hidden)
    // when its item has no template row.
    bool setCellData(int tab, const PShopGoods* goods, const Repurchase_Data* sold);

    engine::Ref<engine::Widget> widget;
    int tab = kPShopTabBuy;
    std::optional<PShopGoods> goods;
    std::optional<Repurchase_Data> sold;
};

// The opener UI_PShop is in ShopScreens.h.
void InitUI_PShop();
// Paints the open shop; a list given replaces the buy-back list first. Nothing while closed.
void UpdateUI_PShop(const std::vector<Repurchase_Data>* list = nullptr);
void UpdateUI_PShop(const std::vector<Repurchase_Data>& list);
void CloseUI_PShop();
void SetVisibleUI_PShop(bool visible);
std::optional<bool> GetVisibleUI_PShop();

// The run's lists and the tab (tests).
const std::vector<PShopGoods>& pShopBuyList();
const std::vector<Repurchase_Data>& pShopBuyBackList();
int pShopTab();
// The cell widgets of the open list, two per line, in order (tests).
std::vector<engine::Widget*> pShopCells();
engine::Node* pShopRoot();

void resetPShop();

}  // namespace client
