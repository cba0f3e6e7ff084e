// The world scene as the rest of the client sees it: which map the world is on, and whether
// the map has been fully entered. The map loading itself (tiles, actors, camera) grows here
// with the world.
// Least form: only the map id and its entered mark; no tiles, actors or camera.
#pragma once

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

}  // namespace client
