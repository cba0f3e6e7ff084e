// The new multiplayer copies' screens as the soul-banner copy reaches them: the copy list, the
// room screen and the fight HUD.
// Least form: none of the three screens is built; each root is none, and they never open.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The new copies' list screen, none while closed.
engine::Node* getNewMultiFuBen();
// The new copies' room screen, none while closed.
engine::Node* getNewMultiplayerNode();
// The new copies' fight HUD, none while closed.
engine::Node* getNewMultiFightNode();

}  // namespace client
