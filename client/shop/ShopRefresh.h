// The shop's services to the world's value and VIP messages: the first-recharge gift
// (FirstPay.h), the VIP screen (VipInfo.h), the mall's currencies and the recharge screen
// (PayUi.h).
// Least form: the mall is not built; refreshing its currencies only logs a line.
#pragma once

#include "client/shop/FirstPay.h"
#include "client/shop/PayUi.h"
#include "client/shop/VipInfo.h"
#include "engine/node/Node.h"

namespace client {

void UpdateUI_Shop_Money();

}  // namespace client
