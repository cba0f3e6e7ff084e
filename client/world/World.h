// The world layer: built when the game is first entered, with the main role on its cell, and
// kept for the whole run (a re-entry after a lost connection rebuilds only the main role and
// switches the map), with its map node, frame loop and endless timers.
#pragma once

#include "client/world/Actors.h"
#include "engine/node/Node.h"

namespace client {

// Builds the world for the map with the main role under roleKey on cell (x, y) and returns
// the world layer (a layout of the visible size over a tap layer): the debug flag from the
// stored "Cheat", the map switch, the main role, the shader pulse, the frame loop, the HUD,
// the pick-up and clan-item timers, the automatic potion use. Once per run; a layer built
// before is replaced. When the map's tables cannot be loaded it builds nothing and returns
// null: the entry then ends.
engine::Node* createWorld(int mapId, int x, int y, const ActorKey& roleKey);
// The world layer, or null before the first entry.
engine::Node* worldLayer();

// No world, no joystick, no actors, no timers of the world, map 0 (the state reset).
void resetWorld();

}  // namespace client
