/*
 * Answers a redraw of the mall's currencies with a debug line.
 */
#include "client/shop/ShopRefresh.h"

#include "engine/core/Log.h"

namespace client {

void UpdateUI_Shop_Money() { engine::logDebug("shop", "UpdateUI_Shop_Money"); }

}  // namespace client
