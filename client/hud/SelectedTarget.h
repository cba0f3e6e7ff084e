// The target frame the HUD pushes with its panels.
// Least form: the frame is not built; its constructor gives no root.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_Main_SelectedTarget();

}  // namespace client
