// The soul-banner copy's popups: the drop list ("多人副本09").
// Least form: the drop list is not built; it never opens.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_Multiplayer_FuBen_Drop();

}  // namespace client
