// The shop's services to the world's value and VIP messages: the first-recharge and VIP
// screens, the mall's currencies and the recharge screen (PayUi.h).
// Least form: the screens are not built; opening and refreshing only log a line.
#pragma once

#include "client/shop/PayUi.h"
#include "engine/node/Node.h"

namespace client {

void UI_firstPay();
void UI_VIP_Info();
void UpdateUI_Shop_Money();
// First charge: 0 not charged yet, 1 a reward waiting, 2 reward taken.
int g_getFirstRechargeStatus();
// Sets the status that g_getFirstRechargeStatus gives (0 at start): the first-charge messages
// of the payment subsystem, not built yet, will; tests do now.
void setFirstRechargeStatus(int status);

}  // namespace client
