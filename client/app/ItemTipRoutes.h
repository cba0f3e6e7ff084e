// The item tip's routes into other subsystems: the screens that consume special items, the gem
// and god-weapon tips and the refine stones' function lock. wireClient installs them once.
#pragma once

namespace client {

void installItemTipRoutes();

}  // namespace client
