// The shop screens as the other subsystems reach them: the mall, the VIP screen, the portable
// and mystery shops, the recharge screen, the buy dialog and the first-recharge gift. Each
// constructor returns the root for PushUI; closing one closes it when it is open and does
// nothing otherwise. The refreshes are in ShopRefresh.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The mall's tabs (the values are the goods' btShopType); the mall is MallScreen.h.
struct ShopTabs {
    int Special = 1, Normal = 2, VIP = 3, Bind = 4, Stone = 5;
};
inline constexpr ShopTabs g_shopTab{};

// The mall, on its default tab (Special) or on a tab of g_shopTab; an open mall is closed and
// opened again. Its root, for PushUI.
engine::Node* UI_Shop();
engine::Node* UI_Shop(int tab);
// Redraws the open mall; scrollTop takes the Special tab back to its first row. Nothing while
// it is closed.
void UpdateUI_Shop(bool scrollTop = false);

// Opens the VIP screen (VipInfo.cpp; an open one is closed first) and gives its root for
// PushUI; a level other than 0 is preselected.
engine::Node* UI_VIP_Info(int64_t level = 0);
void CloseUI_VIP_Info();

// The portable shop (PShop.cpp).
engine::Node* UI_PShop();

// Tears the mystery shop's list down and removes the shop (SMShop.cpp); the close button and
// every map change.
void CloseUI_SM_Shop();

// The recharge screen (PayUi.cpp), and whether it shows (nothing while closed).
engine::Node* UI_PayUi();
std::optional<bool> GetVisibleUI_PayUi();

// The kinds of goods the buy dialog sells.
struct ShopTypes {
    int SM_SHOP = 0;  // the mystery shop: an item template id
    int SS_SHOP = 1;  // the portable shop: a key of mydb_Shop_tbl
    int SHOP = 2;     // the mall: a goods id of mydb_ShopMall_tbl
};
inline constexpr ShopTypes g_shopType{};

// Opens the buy dialog (ConvenienceBuy.cpp) and gives its root for PushUI. Nothing while one
// is open, without a kind or an id, or when a missing value must be looked up and the id has
// no row.
engine::Node* UI_ConvenienceBuy(std::optional<int> shopType, std::optional<int64_t> id,
                                std::optional<std::string> name = std::nullopt,
                                std::optional<int64_t> price = std::nullopt,
                                std::optional<int64_t> costType = std::nullopt,
                                std::optional<int64_t> maxCount = std::nullopt);

// The first-recharge gift (FirstPay.cpp): its state, 0, 1 or 2; and the gift screen, whose
// root it gives for PushUI (null while it is open).
int g_getFirstRechargeStatus();
engine::Node* UI_firstPay();

}  // namespace client
