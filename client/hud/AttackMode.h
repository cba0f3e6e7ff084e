// The PK-mode chooser that the HUD's PK button opens.
// Least form: the chooser does not open.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_Attack_Mode();

}  // namespace client
