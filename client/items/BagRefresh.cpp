/*
 * Logs a money update and hands it to the role-and-bag screen's money redraw.
 */
#include "client/items/BagRefresh.h"

#include "client/items/BagView.h"
#include "engine/core/Log.h"

namespace client {

void UpdateUI_BagMoney() {
    engine::logDebug("items", "UpdateUI_BagMoney");
    UpdateUI_BagView_Money();
}

}  // namespace client
