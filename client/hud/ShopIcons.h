// The HUD's shop icon and first-pay icon as other features switch them: the quick-switch bar
// hides both while it is open.
// Least form: the icons are not drawn by the HUD yet; the visibility asked for is only kept,
// and the first-pay icon follows it while the first-recharge reward is not fully claimed.
#pragma once

namespace client {

// Shows or hides the shop icon.
void Set_Shop_ICON(bool visible);
// Shows or hides the first-pay icon while the first-recharge status is below 2.
void g_setFirstPayVisibleB(bool visible);

// What was asked for last (true at start).
bool shopIconShown();
bool firstPayIconShown();
// The first-recharge status: 2 once the reward is fully claimed (0 at start).
void setFirstPayStatus(int status);

// Both shown, status 0 (the state reset).
void resetShopIcons();

}  // namespace client
