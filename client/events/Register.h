// The operating events' registration (called from client/app/): the merged-server state.
#pragma once

namespace client {

// The operating events' state reset.
void registerEvents();

}  // namespace client
