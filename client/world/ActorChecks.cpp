#include "client/world/ActorChecks.h"

#include "client/world/Actors.h"

namespace client {

bool Player_CheckIsLife(const std::optional<ActorKey>& id) {
    const Actor_Data* actor = Player_GetPlayers(id.value_or(Player_GetMainRole()));
    if (!actor) return false;
    if (!actor->Attribute || !actor->Attribute->HP) return true;
    return *actor->Attribute->HP > 0;
}

}  // namespace client
