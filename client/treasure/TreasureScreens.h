// The five-element treasure screens as the world's status messages reach them.
// Least form: the formation screens do not open; the treasure-slot screen is not built yet; its
// refreshes are only counted.
#pragma once

#include "engine/node/Node.h"

namespace client {

// Refreshes the treasure-slot screen (status 31000 came or went).
void UpdateUI_WuXing_Property();
int wuXingPropertyUpdates();
void resetTreasureScreens();

// The five-element formation screen.
engine::Node* UI_WuXingMain();
// The formations screen.
engine::Node* UI_DeployMain();

}  // namespace client
