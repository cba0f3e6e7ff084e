#include "client/world/MapScreens.h"

namespace client {

// Not built yet: never open.
void CloseUI_Map_Current() {}

}  // namespace client
