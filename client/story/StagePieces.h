// The prologue's stage pieces on the story map: the scenery fires and the background battle of
// a fresh start, the two barriers in the way table, and the drop-in of wave monsters.
#pragma once

#include <string>

#include "client/effects/ActorKey.h"

namespace client {

// The eight scenery fires, three copies each on the map node; no damage. Off removes them.
void setSceneryFires(bool on);
// The two rows of twelve monsters that fight in the background (map 8500 only).
void startBackgroundBattle();
// Deletes the 24 monsters of the battle (map 8500 only); keys already gone do nothing.
void removeBackgroundBattle();
// Barrier A (8 cells) is set in scene 4 and lifted in scene 6; barrier B (27 cells) is set at
// the end of scene 6 for good. Both write the way table of the current map.
void setBarrierA(bool on);
void setBarrierB();
// The monster falls onto cell (x, y) from 10 cells above within 0.25 s.
void dropIn(const ActorKey& key, int x, int y);

// The map node position of a cell's scenery: (64 x, 64 (46 - y)).
inline constexpr int kPrologueMapHeight = 46;

}  // namespace client
