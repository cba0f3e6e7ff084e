// Checks on actors that movement, combat and the HUD share.
#pragma once

#include <cstdint>
#include <optional>

#include "client/effects/ActorKey.h"

namespace client {

// Whether the actor (nothing: the main role) lives: false when it is absent or its HP is 0 or
// less; true with HP above 0, without Attribute or without HP.
bool Player_CheckIsLife(const std::optional<ActorKey>& id = std::nullopt);

// Monsters never block the main role's walk: true for the whole run.
extern bool AbleCrossMonster;
// Whether a monster stands in the way on cell (x, y): false while AbleCrossMonster holds.
bool Player_CheckHasMonster(int64_t x, int64_t y, bool strict = false);

}  // namespace client
