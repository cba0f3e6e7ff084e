// The VIP screen as the login road and the reconnection reach it: closing it closes it when it
// is open and does nothing otherwise.
// Least form: the screen is not built yet, so it is never open.
#pragma once

namespace client {

// The VIP screen.
void CloseUI_VIP_Info();

}  // namespace client
