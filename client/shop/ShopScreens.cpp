/*
 * Logs the tab asked for and returns a null root; a redraw request does nothing.
 */
#include "client/shop/ShopScreens.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Shop() { return UI_Shop(g_shopTab.Special); }
engine::Node* UI_Shop(int tab) {
    engine::logDebug("shop", "UI_Shop ", tab);
    return nullptr;
}

void UpdateUI_Shop(bool) {}

}  // namespace client
