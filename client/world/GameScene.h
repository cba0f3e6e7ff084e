// The world scene as the rest of the client sees it: which map the world is on, and whether
// the map has been fully entered. The map loading itself (tiles, actors, camera) grows here
// with the world.
// Least form: the map id, its entered mark and the map node; no steps, frame loop or camera.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

// Map 8500 is the prologue's story map; 0 means no world yet (the login screens).
inline constexpr int kPrologueMapID = 8500;

// The id of the map the world is on; 0 until the first map has been set. Never fails.
int GameScene_GetNowMapID();
// Switches the scene to a map; the map counts as not entered until GameScene_MapLoaded.
void GameScene_SetMap(int mapId);
// Marks the current map as fully entered.
void GameScene_MapLoaded();
bool GameScene_IsMapLoaded();

// The world layer (null before the world is built) and the map node on it at z 11, which
// carries the actors, decorations, portals and scene particles (null before the first map
// switch with a world).
engine::Node* game_MainLayer_Return();
engine::Node* game_Map_Return();
inline constexpr int kMapNodeZOrder = 11;

// A cell is 64 pixels a side, a tile 512.
inline constexpr int GameScene_GetMapLogicSize() { return 64; }
inline constexpr int GameScene_GetMapTiledSize() { return 512; }
// The map offset of the current frame: the screen position of the map's top-left corner, y
// downward, in whole pixels; and the y the map node is placed at (engine coordinates, y up).
engine::Vec2 GameScene_GetRender_Map();
float GameScene_GetRender_Map_RealY();

}  // namespace client
