// Questions about one actor that movement, combat and the HUD ask.
#pragma once

#include <optional>

#include "client/effects/ActorKey.h"

namespace client {

// Whether the actor (the main role without a key) is alive: false when it is not in view or
// its HP is 0 or less; true with HP above 0 or no HP at all.
// Least form: the actor record carries no HP yet, so every actor in view is alive.
bool Player_CheckIsLife(std::optional<ActorKey> key = std::nullopt);

}  // namespace client
