// The resolution of casts while offline mode is on: no server decides them, so every cast the
// world plays comes to USESKILL_SINGLE (StoryFights.h), which picks the hits and their amounts,
// applies them a moment later to the local actors with their effects and numbers, lays burning
// tiles, keeps the sword empowerment and charges the main role's cooldown and mana. The
// offline tick, started by single-mode entry, ages both, burns the monsters standing on the
// tiles, regenerates the main role and drives the single-mode prologue's monsters.
#pragma once

#include <cstdint>
#include <map>

#include "client/story/StoryFights.h"

namespace client {

// The offline registry holds one burning tile (StoryFights.h) per cell, keyed x + 100 y.
inline constexpr int kOfflineTileTicks = 60;
inline constexpr double kOfflineTickPeriod = 0.5;

const std::map<int64_t, BurningTile>& offlineTiles();
double offlineEmpowerment();
// Starts the 0.5 s offline tick; it ends at its first run after offline mode went off.
void startOfflineTick();
// One run of the tick, as its timer makes it; false once offline mode is off.
bool offlineTickOnce();

void resetOfflineFights();

}  // namespace client
