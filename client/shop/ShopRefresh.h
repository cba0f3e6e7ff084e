// The shop's services to the world's value and VIP messages: the first-recharge gift
// (FirstPay.h), the VIP screen (VipInfo.h), the mall's currencies and the recharge screen
// (PayUi.h).
#pragma once

#include "client/shop/FirstPay.h"
#include "client/shop/PayUi.h"
#include "client/shop/VipInfo.h"
#include "engine/node/Node.h"

namespace client {

// Redraws the open mall's currencies (the world calls it after every value change).
void UpdateUI_Shop_Money();

}  // namespace client
