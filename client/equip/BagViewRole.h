// The role equipment panel as other screens place it: the main role's panel, or the same panel
// with its attribute page open beside it. One panel at a time; once its root is gone (closed,
// or removed by the screen that placed it) the panel counts as closed.
// Least form: the panel is a node of the left half's size with a label, and the attribute page
// an empty container with a label; the fashion query, the doll slots, the name, the buttons,
// the attribute values and the view of another player are not built yet.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr float kRolePanelWidth = 420, kRolePanelHeight = 500;
// The attribute page's container: its size, its x from the panel's right edge, and its z above
// everything of the panel.
inline constexpr float kRoleAttributeWidth = 427, kRoleAttributeHeight = 557;
inline constexpr float kRoleAttributeInset = 444;
inline constexpr int kRoleAttributeZOrder = 100;

// A new panel for the caller to place; it replaces the one the module knew.
engine::Ref<engine::Node> UI_BagView_Role();
// The same with the attribute page open.
engine::Ref<engine::Node> UI_BagView_RolePr();
// The panel's root, or nothing while closed.
engine::Node* g_getRolePage();
// The attribute page's container while the panel and its page are open, else nothing.
engine::Node* getRoleAttributePage();
// Removes the panel with everything in it; nothing while closed.
void CloseUI_BagView_Role();
void resetBagViewRole();

}  // namespace client
