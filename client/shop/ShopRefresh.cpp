#include "client/shop/ShopRefresh.h"

#include "engine/core/Log.h"

namespace client {

void UI_firstPay() { engine::logDebug("shop", "UI_firstPay"); }
void UI_VIP_Info() { engine::logDebug("shop", "UI_VIP_Info"); }
void UpdateUI_Shop_Money() { engine::logDebug("shop", "UpdateUI_Shop_Money"); }
void UpdateUI_PayUi() { engine::logDebug("shop", "UpdateUI_PayUi"); }

}  // namespace client
