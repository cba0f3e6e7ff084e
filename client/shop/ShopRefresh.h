// The shop's services to the world's value and VIP messages: the first-recharge and VIP
// screens, the mall's currencies and the recharge screen.
// Least form: the screens are not built; opening and refreshing only log a line.
#pragma once

namespace client {

void UI_firstPay();
void UI_VIP_Info();
void UpdateUI_Shop_Money();
void UpdateUI_PayUi();

}  // namespace client
