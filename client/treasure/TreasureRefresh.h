// The five-element treasures' services to the world's value messages, the talisman lottery and
// the shop's goods state: the spirit-stone shop's balance and goods, and the formation
// button's red dot.
#pragma once

namespace client {

// Both do nothing while the spirit-stone shop is closed.
void UpdateUI_WuXing_ShopMoney();
void UpdateUI_WuXing_Shop();
// Least form: the red dot is not drawn; the call only logs a line.
void g_tipIsVisible(bool recompute);

}  // namespace client
