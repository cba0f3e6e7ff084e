#include "client/items/Register.h"

#include "client/items/ItemScreens.h"
#include "client/kit/FullScreen.h"

namespace client {

void registerItems() { attachCloseAll("CloseUI_BagWnd", CloseUI_BagWnd); }

}  // namespace client
