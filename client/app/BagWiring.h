// Where the bag leads: the source panels' targets and the checks their conditions ask, and the
// item tip's and the bag window's routes to the dialogs and screens of other subsystems.
// wireClient installs them once.
#pragma once

namespace client {

void installBagWiring();

}  // namespace client
