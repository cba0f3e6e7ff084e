// Auto-fight as the rest of the client reaches it: whether it runs, stopping it, and the map
// rule on arrival. The fighting itself (targets, skills, pick-up) grows here with the HUD.
// Least form: no fighting yet, only its running and paused flags and the map rule.
#pragma once

#include <optional>

#include "client/hud/ReminderSlots.h"  // g_SetActivityVisible

namespace client {

// Auto-fight runs (paused or not).
bool GetIsAutoFight();
// Starts or stops auto-fight.
void AutoFight();
// The same with the chase rectangle leashScale times the visible screen around the role (the
// skill bar's button on the maps that ask for it); the scale of the last start, or nothing.
void AutoFight_Leash(double leashScale);
std::optional<double> autoFightLeash();
// Stops auto-fight when it runs. The destination map and cell are not read.
void AutoFight_IsClose(std::optional<int> mapId = std::nullopt, std::optional<int> x = std::nullopt,
                       std::optional<int> y = std::nullopt);
// The map rule on arrival: on a map whose mydb_mapinfo_tbl row has Autofight 1 and Botting 1,
// a running auto-fight stops and starts again; any other map changes nothing.
void g_AutoFight_Map(int mapId);

// Pauses (true) or resumes a running auto-fight, with system message 370000 or 380040;
// nothing when auto-fight is off or already in that state.
void InterruptAutoAttack(bool paused);
bool isAutoFightPaused();

// Auto-fight off (tests).
void resetAutoFight();

}  // namespace client
