// The bag's services to the world's value messages and NPC clicks: the money lines of the bag
// screens, the item tip and the warehouse request.
#pragma once

// The bag window's currency rows (UpdateUI_BagWnd_Left).
#include "client/items/ItemScreens.h"
// The item tip's close (CloseUI_ItemInfoView).
#include "client/items/ItemTips.h"
// The warehouse request the warehouse NPC sends.
#include "client/items/WareHouseMsg.h"

namespace client {

// Redraws the older role-and-bag screen's money rows when it is open; nothing otherwise.
void UpdateUI_BagMoney();

}  // namespace client
