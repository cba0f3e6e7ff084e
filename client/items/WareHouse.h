// The warehouse screen as its messages reach it: the constructor returns the root for PushUI
// (nothing while it is open), the update redraws it when it is open.
// Least form: the screen is not built yet: the constructor logs and returns null, so it is
// never open and the update and close do nothing.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_WareHouse();
void UpdateUI_WareHouse();
void CloseUI_WareHouse();

}  // namespace client
