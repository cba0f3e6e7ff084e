// The older role-and-bag view as the skill bar's side panel reaches it: the panel closes the
// view when it opens on its maps.
// Least form: the view is not built: it has no root, and closing it does nothing.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The view's root, or null while it is closed.
engine::Node* getBagViewNode();
// Closes the view; nothing while it is closed.
void CloseUI_BagView();

}  // namespace client
