// The gem, fashion and god-weapon screens as the HUD opens them, and the fashion data's red
// state.
// Least form: the god-weapon screen does not open and the fashion data are never red.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The god-weapon screen.
engine::Node* UI_GodWeapon();
// Whether the fashion data have something to claim (SuperEquipDataManage).
bool getSuperEquipRedStatus();

}  // namespace client
