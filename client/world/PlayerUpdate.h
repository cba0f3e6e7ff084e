// The redraw of an actor from its record: each drawn field whose Last_ copy differs rebuilds
// that child of the actor's node.
// Least form: nothing is drawn yet; the redraws asked for are only counted.
#pragma once

#include <optional>

#include "client/effects/ActorKey.h"

namespace client {

// Redraws the actor (nothing: the main role); a key without actor draws nothing.
void Player_Update(const std::optional<ActorKey>& key = std::nullopt);
// How often a redraw of the key was asked for since the last reset (tests).
int playerUpdateCount(const ActorKey& key);
void resetPlayerUpdates();

}  // namespace client
