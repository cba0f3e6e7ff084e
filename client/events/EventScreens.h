// The operating event screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Operating events.
void CloseUI_Operating_Activity();
// Open-service events.
void CloseUI_OpenService_Activity();

}  // namespace client
