// The settings screen.
// Least form: the screen does not open yet; asking for it logs the tab.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The settings screen on a tab (2: auto-fight).
engine::Node* UI_SystemSet2(int tab);

}  // namespace client
