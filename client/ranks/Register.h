// The rankings' and titles' registration (called from client/app/): the ranking store's and
// the title modules, their handlers, the title table's fields and the state resets.
#pragma once

namespace client {

void registerRanks();

}  // namespace client
