// The duels' registration (called from client/app/): the duel help module.
#pragma once

namespace client {

void registerDuels();

}  // namespace client
