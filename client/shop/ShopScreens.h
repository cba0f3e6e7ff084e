// The payment, VIP and shop screens as the other subsystems reach them: each close function closes
// its screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The shop.
void CloseUI_Shop();
// The shared buy dialog.
void CloseUI_PurchaseWnd();
// Recharge.
void CloseUI_PayUi();
// First charge.
void CloseUI_firstPay();
// The VIP screen.
void CloseUI_VIP_Info();

}  // namespace client
