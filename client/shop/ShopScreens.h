// The shop screens as the login road, the reconnection and the map switch reach them: closing
// one closes it when it is open and does nothing otherwise. The VIP screen is VipInfo.h.
#pragma once

#include <cstdint>

#include "client/shop/PShop.h"
#include "client/shop/SMShop.h"
#include "client/shop/VipInfo.h"
#include "engine/node/Node.h"

namespace client {

// The mystery shop is SMShop.h.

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

// The portable shop is PShop.h.

}  // namespace client
