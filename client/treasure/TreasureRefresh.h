// The five-element treasures' services to the world's value messages and the talisman
// lottery: the shop's spirit-stone line and the formation button's red dot.
// Least form: neither is drawn; each call only logs a line.
#pragma once

namespace client {

void UpdateUI_WuXing_ShopMoney();
void g_tipIsVisible(bool recompute);

}  // namespace client
