// The world's map screens as the map switch and the world map reach them: closing one closes
// it when it is open and does nothing otherwise.
// Least form: the region and world map screen is not built yet, so it is never open and
// opening it gives nothing.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The region and world map screen, opened on a world's page: its root for PushUI.
engine::Node* UI_Map_Current(int worldId);
void CloseUI_Map_Current();

}  // namespace client
