// The ranks subsystem's registration (called from client/app/): its ranking messages' module.
#pragma once

namespace client {

void registerRanks();

}  // namespace client
