// The five-element treasure screens as the world's status messages reach them.
// Least form: the treasure-slot screen is not built yet; its refreshes are only counted.
#pragma once

#include <functional>
#include "engine/node/Node.h"

namespace client {

// Refreshes the treasure-slot screen (status 31000 came or went).
void UpdateUI_WuXing_Property();
int wuXingPropertyUpdates();
void resetTreasureScreens();

// Least form: the formation screen is not built yet: it opens nothing and takes no on-close.
engine::Node* UI_DeployMain(std::function<void()> onClose);

// Least form: the five-element formation screen is not built yet; it opens nothing.
engine::Node* UI_WuXingMain();

}  // namespace client
