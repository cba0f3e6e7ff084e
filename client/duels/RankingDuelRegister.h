// The ranking duel's part of the duels' registration: its handlers by name, its screens'
// close-all names, the login-success closes and its state resets.
#pragma once

namespace client {

void registerRankingDuel();

}  // namespace client
