#include "client/shop/ShopRefresh.h"

#include "engine/core/Log.h"

namespace client {

void UI_firstPay() { engine::logDebug("shop", "UI_firstPay"); }
void UI_VIP_Info() { engine::logDebug("shop", "UI_VIP_Info"); }
void UpdateUI_Shop_Money() { engine::logDebug("shop", "UpdateUI_Shop_Money"); }
namespace {
int g_firstRechargeStatus = 0;
}  // namespace
int g_getFirstRechargeStatus() { return g_firstRechargeStatus; }
void setFirstRechargeStatus(int status) { g_firstRechargeStatus = status; }

}  // namespace client
