// The role equipment panel and its attribute page as the world's PK value message reaches them.
// Least form: the role panel is not built yet; its refreshes are only counted.
#pragma once

#include <string>

#include "engine/node/Node.h"

namespace client {

// Refreshes the role equipment panel and its attribute page.
void UpdateUI_BagView_Role();
void update_property_node();
int roleScreenUpdates();
void resetRoleScreens();

}  // namespace client
