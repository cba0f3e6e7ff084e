#include "client/shop/ShopScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_Shop() {}
void CloseUI_PurchaseWnd() {}
void CloseUI_PayUi() {}
void CloseUI_firstPay() {}
void CloseUI_VIP_Info() {}

}  // namespace client
