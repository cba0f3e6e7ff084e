// The daily activity screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Activity information.
void CloseUI_AcitivityInfo();
// Encouragement.
void CloseUI_Encouragement();

}  // namespace client
