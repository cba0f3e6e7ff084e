#include "client/treasure/TreasureRefresh.h"

#include "engine/core/Log.h"

namespace client {

void UpdateUI_WuXing_ShopMoney() { engine::logDebug("treasure", "UpdateUI_WuXing_ShopMoney"); }
void g_tipIsVisible(bool recompute) { engine::logDebug("treasure", "g_tipIsVisible ", recompute); }

}  // namespace client
