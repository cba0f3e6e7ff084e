// The instances' registration (called from client/app/): the boss screens in the close-all list
// and what a login success and the reconnect screen do to them.
#pragma once

namespace client {

void registerInstances();

}  // namespace client
