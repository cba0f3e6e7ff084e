#include "client/items/BagRefresh.h"

#include "engine/core/Log.h"

namespace client {

void UpdateUI_BagMoney() { engine::logDebug("items", "UpdateUI_BagMoney"); }

}  // namespace client
