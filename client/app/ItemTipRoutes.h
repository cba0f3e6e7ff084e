// The item tip's routes into other subsystems: the fashion screen, the instance hub, the
// treasure hunt, the refine hub and the gem and god-weapon tips. wireClient installs them once;
// the bag's wiring (BagWiring.h) installs the instance entry, the talisman lottery and the
// function lock that the tip shares with the source panels.
#pragma once

namespace client {

void installItemTipRoutes();

}  // namespace client
