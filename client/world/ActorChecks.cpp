#include "client/world/ActorChecks.h"

#include "client/world/Actors.h"

namespace client {

bool Player_CheckIsLife(std::optional<ActorKey> key) {
    return Player_GetPlayers(key.value_or(Player_GetMainRole())) != nullptr;
}

}  // namespace client
