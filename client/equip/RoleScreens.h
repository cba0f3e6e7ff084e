// The role equipment panel's refreshes as the world's PK value message and the item messages
// reach them (the panel is BagViewRole.h).
#pragma once

#include "engine/node/Node.h"

namespace client {

// Refreshes the role equipment panel while it is open (the doll, the red dots, the titles
// button and the attribute page).
void UpdateUI_BagView_Role();
// Refreshes the attribute page while it is open.
void update_property_node();

}  // namespace client
