// The role equipment panel and its attribute page as the world's PK value message reaches them.
// Least form: neither is built yet; their refreshes are only counted.
#pragma once

namespace client {

// Refreshes the role equipment panel and its attribute page.
void UpdateUI_BagView_Role();
void update_property_node();
int roleScreenUpdates();
void resetRoleScreens();

}  // namespace client
