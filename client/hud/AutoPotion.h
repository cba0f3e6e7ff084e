// The automatic potions: a per-frame timer that uses potions from the bag when the main role's
// HP or MP falls below the lines of the auto-fight settings, whether auto-fight runs or not.
// Three kinds, each tried at most once a second: HP potions, MP potions and instant heals.
// Each use is one 2-108; the server's 3-21 applies it and starts the cooldown this respects.
//
// Kinds by their mydb_Medicine_tbl row: HP nRecoType 1 with nAttrType 1, 3 or 4; MP nRecoType 1
// with nAttrType 2, 3 or 5 (3 counts for both); instant heal nRecoType 3 with nAttrType 4 or 6.
// Nothing is used while the role is dead, on maps whose MapType modulo 64 is 32 to 63, or in
// cross-server mode.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "client/hud/AutoState.h"  // kDefaultInstantPotion, autoFightSettings

namespace client {

// Toggles the timer: the world's first creation switches it on for the run.
void AutoAddBM();
std::optional<int> autoPotionTimerId();
// One frame of the timer (tests and benchmarks).
void autoPotionFrame(double dt);
// Told when the timer changes the preferred instant potion: the HUD's registration installs
// the auto-fight panel's name label, which shows it while the panel is open. Unset: nobody.
// Returns the one it replaces, so that a test standing its own in can put the wired one back.
std::function<void(int64_t templateId)> setInstantPotionChanged(
    std::function<void(int64_t templateId)> changed);

// The three countdowns, for tests: HP, MP and instant heal.
struct AutoPotionCountdowns {
    double hp = 1, mp = 1, instant = 1;
};
AutoPotionCountdowns autoPotionCountdowns();

// Timer off and the countdowns back to their start (tests).
void resetAutoPotion();

}  // namespace client
