// The operating events' registration (called from client/app/): the event tables, the family
// protocol's handlers, the screens' modules and close-all names, and the state resets.
#pragma once

namespace client {

void registerEvents();

}  // namespace client
