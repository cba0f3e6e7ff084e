// The map grid tables' registration (called from client/app/): their state reset. Their
// modules are defined when a map is loaded (defineMapGridModules), not at start-up.
#pragma once

namespace client {

void registerMapGrid();

}  // namespace client
