// The prologue's stage pieces on the story map: the scenery fires and the background battle of
// a fresh start, the two barriers in the way table, and the drop-in of wave monsters.
#pragma once

#include <string>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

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

// The skill banner of striker n (1 to 4): the ink banner unrolls from the top-left corner at
// 1500 px per second, then carries the striker's name and goes 2 s later.
void NPC_PlaySkillEffect(int n);
// Striker n's name on the node, at 1.5 times its size, settling to its own size 0.2 s later.
void showSkillName(engine::Node* node, int n);
// Boss name n (1 to 4) fading in, held 4 s, fading out.
void ShowBossName(int n);

// The map node position of a cell's scenery: (64 x, 64 (46 - y)).
inline constexpr int kPrologueMapHeight = 46;

}  // namespace client
