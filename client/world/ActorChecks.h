// Checks on actors that movement, combat and the HUD share.
#pragma once

#include <optional>

#include "client/effects/ActorKey.h"

namespace client {

// Whether the actor (nothing: the main role) lives: false when it is absent or its HP is 0 or
// less; true with HP above 0, without Attribute or without HP.
bool Player_CheckIsLife(const std::optional<ActorKey>& id = std::nullopt);

}  // namespace client
