// The shop's services to the world's value and VIP messages and to the HUD: the mall's
// currencies, the recharge screen's refresh and the first-recharge gift's HUD hook. The
// screens they open are in ShopScreens.h.
#pragma once

#include <functional>

#include "client/shop/ShopScreens.h"

namespace client {

// Redraws the open mall's currencies (the world calls it after every value change).
void UpdateUI_Shop_Money();

// Redraws the open recharge screen (PayUi.cpp).
void UpdateUI_PayUi();

// What the first-recharge gift asks of the HUD: its first-recharge button follows the state.
// The HUD installs it when it registers.
struct FirstPayHudHooks {
    std::function<void()> g_upDateFirstPay = [] {};
};
FirstPayHudHooks& firstPayHudHooks();

}  // namespace client
