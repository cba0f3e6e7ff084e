// The god-weapon screen as the HUD opens it.
// Least form: not built yet; it opens nothing.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_GodWeapon();

// Whether the fashion data have something to claim; never yet.
bool getSuperEquipRedStatus();

}  // namespace client
