#include "client/world/MapScreens.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_Map_Current(int /*worldId*/) { return nullptr; }

void CloseUI_Map_Current() {}

}  // namespace client
