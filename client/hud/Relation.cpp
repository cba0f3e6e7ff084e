/*
 * Rejects the main role's own key first, then requires the "Monster-" prefix and a non-null actor
 * lookup.
 */
#include "client/hud/Relation.h"

#include "client/world/Actors.h"

namespace client {

bool g_palyer_relation(const ActorKey& key) {
    if (key == Player_GetMainRole()) return false;
    return key.text().starts_with("Monster-") && Player_GetPlayers(key) != nullptr;
}

}  // namespace client
