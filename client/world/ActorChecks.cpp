#include "client/world/ActorChecks.h"

#include "client/world/Actors.h"

namespace client {

bool AbleCrossMonster = true;

bool Player_CheckIsLife(const std::optional<ActorKey>& id) {
    const Actor_Data* actor = Player_GetPlayers(id.value_or(Player_GetMainRole()));
    if (!actor) return false;
    if (!actor->Attribute || !actor->Attribute->HP) return true;
    return *actor->Attribute->HP > 0;
}

// Monsters are crossed for the whole run, so no cell ever holds one in the way.
bool Player_CheckHasMonster(int64_t, int64_t, bool) { return false; }

}  // namespace client
