// The five-element treasures' services to the world's value messages, the talisman lottery and
// the shop's goods state: the spirit-stone shop's balance and goods, and the formation
// button's red dot and main screen.
#pragma once

namespace client {

// Both do nothing while the spirit-stone shop is closed.
void UpdateUI_WuXing_ShopMoney();
void UpdateUI_WuXing_Shop();
// Recomputes the formation red dot (menu dot 8 and the HUD's formation button): on when a
// formation has an empty slot whose item the bag holds, or a free gold or bronze talisman
// draw is ready. The argument is ignored.
void g_tipIsVisible(bool ignored);
// Refreshes the formation main screen; nothing while it is closed.
void UpdateUI_DeployMain();

}  // namespace client
