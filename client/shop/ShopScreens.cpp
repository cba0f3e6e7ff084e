#include "client/shop/ShopScreens.h"

namespace client {

// The screen is not built yet, so it is never open and closing has nothing to do; its module
// takes the close function over when it is built.
void CloseUI_VIP_Info() {}

}  // namespace client
