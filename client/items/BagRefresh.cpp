#include "client/items/BagRefresh.h"

#include "engine/core/Log.h"

namespace client {

void UpdateUI_BagMoney() { engine::logDebug("items", "UpdateUI_BagMoney"); }
void UpdateUI_BagWnd_Left() { engine::logDebug("items", "UpdateUI_BagWnd_Left"); }
void CloseUI_ItemInfoView() { engine::logDebug("items", "CloseUI_ItemInfoView"); }

}  // namespace client
