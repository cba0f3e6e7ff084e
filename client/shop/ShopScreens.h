// The shop screens as the login road, the reconnection and the map switch reach them: closing
// one closes it when it is open and does nothing otherwise.
// Least form: the screens are not built yet, so they are never open.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The VIP screen.
void CloseUI_VIP_Info();
// The mystery shop.
void CloseUI_SM_Shop();

// The mall.
// Least form: not built yet; it opens nothing.
engine::Node* UI_Shop();

}  // namespace client
