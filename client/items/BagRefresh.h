// The bag's services to the world's value messages and NPC clicks: the money lines of the bag
// screens, the item tip and the warehouse request.
// Least form: the bag screens are not built; refreshing and closing only log a line.
#pragma once

// The warehouse request the warehouse NPC sends.
#include "client/items/WareHouseMsg.h"

namespace client {

void UpdateUI_BagMoney();
void UpdateUI_BagWnd_Left();
void CloseUI_ItemInfoView();

}  // namespace client
