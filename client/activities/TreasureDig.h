// The treasure dig as the world reaches it: a step of the main role breaks a running dig.
// Least form: the dig and its progress bar are not built, so no dig ever runs; breaking only
// counts the calls.
#pragma once

namespace client {

// Marks a running treasure dig as broken when its progress bar shows; nothing otherwise.
void UI_BreakWaBao();
// How often a break was asked for since the last reset (tests).
int treasureDigBreaks();
void resetTreasureDig();

}  // namespace client
