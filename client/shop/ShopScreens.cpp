#include "client/shop/ShopScreens.h"

#include "engine/core/Log.h"

namespace client {

// The screens are not built yet, so they are never open and closing has nothing to do; their
// modules take the close functions over when they are built.
void CloseUI_VIP_Info() {}
void CloseUI_SM_Shop() {}

engine::Node* UI_Shop() { return UI_Shop(g_shopTab.Special); }
engine::Node* UI_Shop(int tab) {
    engine::logDebug("shop", "UI_Shop ", tab);
    return nullptr;
}

engine::Node* UI_VIP_Info_Level(int64_t level) {
    engine::logDebug("shop", "UI_VIP_Info_Level ", level);
    return nullptr;
}
engine::Node* UI_PShop() {
    engine::logDebug("shop", "UI_PShop");
    return nullptr;
}

}  // namespace client
