// The NPCs' ambient lines: the chatter check of the current map, restarted at each map switch.
// Least form: no triggers, lines or bubbles yet; the check does nothing.
#pragma once

namespace client {

// Restarts the NPC chatter check of the current map.
void startTimerEasterEgg();

}  // namespace client
