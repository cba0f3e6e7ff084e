// The clan screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise.
// Least form: the clan-boss HUD is not built yet, so it is never open.
#pragma once

#include "engine/node/Node.h"
#include <functional>

namespace client {

// The clan-boss HUD.
void CloseUI_JiaZu_BFBoss();

// Least form: the clan list is not built yet: it opens nothing and takes no on-close.
engine::Node* UI_JiaZu_Show(std::function<void()> onClose);

}  // namespace client
