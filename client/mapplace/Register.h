// The map placement tables' registration (called from client/app/): their state reset. Their
// modules are defined when a map is loaded (defineMapPlaceModules), not at start-up.
#pragma once

namespace client {

void registerMapPlace();

}  // namespace client
