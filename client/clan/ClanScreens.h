// The clan screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise.
// Least form: the clan list does not open; the clan-boss HUD is not built yet, so it is never open.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The clan-boss HUD.
void CloseUI_JiaZu_BFBoss();

// The clan list for a role without a clan.
engine::Node* UI_JiaZu_Show();

}  // namespace client
