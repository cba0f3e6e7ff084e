// Whether the main role may attack an actor, by its kind and the main role's PK mode.
#pragma once

#include "client/effects/ActorKey.h"

namespace client {

// False for the main role itself and for NPCs and drops; for a monster false when its kind
// is 6 (friendly), a pet following the rule of its owner found by name, other monsters true;
// for a player false below level 60, true in the main role's PK mode 4, in mode 1 true when
// the player's PK value is 200 or more or it is grey-named, in mode 3 true when the two clans
// differ or both are none, false otherwise.
bool g_palyer_relation(const ActorKey& key);

}  // namespace client
