#include "client/shop/ShopScreens.h"

namespace client {

// The screens are not built yet, so they are never open and closing has nothing to do; their
// modules take the close functions over when they are built.
void CloseUI_VIP_Info() {}
void CloseUI_SM_Shop() {}

engine::Node* UI_Shop() { return nullptr; }

}  // namespace client
