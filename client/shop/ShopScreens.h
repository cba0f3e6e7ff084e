// The shop screens as the login road, the reconnection and the map switch reach them: closing
// one closes it when it is open and does nothing otherwise.
// Least form: the screens are not built yet, so they are never open.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

// The VIP screen.
void CloseUI_VIP_Info();
// The mystery shop.
void CloseUI_SM_Shop();

// The mall's tabs.
struct ShopTabs {
    int Special = 1, Normal = 2, VIP = 3, Bind = 4, Stone = 5;
};
inline constexpr ShopTabs g_shopTab{};

// The mall, on its default tab (Special) or on a tab of g_shopTab; an open mall is closed and
// opened again.
// Least form: not built yet; it logs the tab and opens nothing.
engine::Node* UI_Shop();
engine::Node* UI_Shop(int tab);

// The VIP screen with a VIP level selected (its own name: UI_VIP_Info is taken by address),
// and the portable shop.
// Least form: not built yet; each logs its call and opens nothing.
engine::Node* UI_VIP_Info_Level(int64_t level);
engine::Node* UI_PShop();

}  // namespace client
