// The lottery screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Mountain-sea treasure.
void CloseUI_ShanHaiBaoZang();

}  // namespace client
