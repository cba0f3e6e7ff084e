// The world layer: built when the game is first entered, with the main role on its cell, and
// kept for the whole run (a re-entry after a lost connection rebuilds only the main role). The
// map drawing, the camera and the actors' nodes grow here with the world.
#pragma once

#include "client/world/Actors.h"
#include "engine/node/Node.h"

namespace client {

// Builds the world layer for the map with the main role under roleKey on cell (x, y) and
// returns the layer; the world created before is replaced.
engine::Node* createWorld(int mapId, int x, int y, const ActorKey& roleKey);
// The world layer, or null before the first entry.
engine::Node* worldLayer();

// Creates the virtual joystick on the world layer (once; later calls return the one there).
// Null without a world.
engine::Node* createControlPin();
engine::Node* controlPin();

// No world, no joystick, no actors, map 0 (tests).
void resetWorld();

}  // namespace client
