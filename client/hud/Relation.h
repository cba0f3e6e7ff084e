// Whether the main role may attack an actor: never itself or an NPC; monsters (but the kind
// that follows a player) always; players from level 60 by the main role's PK mode.
// Least form: the actor record carries no kind, level, PK state or clan yet, so only the
// actors under a "Monster-" key count as attackable.
#pragma once

#include "client/effects/ActorKey.h"

namespace client {

bool g_palyer_relation(const ActorKey& key);

}  // namespace client
