// The map screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The current-map screen.
void CloseUI_Map_Current();

}  // namespace client
