// The bag's services to the world's value messages and NPC clicks: the money lines of the bag
// screens, the item tip and the warehouse request.
// Least form: the bag screens are not built; refreshing and closing only log a line, and the
// warehouse request is logged, not sent.
#pragma once

namespace client {

void UpdateUI_BagMoney();
void UpdateUI_BagWnd_Left();
void CloseUI_ItemInfoView();
// Asks to open the warehouse (the NPC asks with 0).
void g_senderMsgOpenWareHouse(int openType);

}  // namespace client
