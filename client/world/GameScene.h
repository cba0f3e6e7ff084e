// The world scene: the map the world is on, the map switch with everything it closes, opens
// and loads, the end-of-load hook, and the frame loop that moves the main role, runs the
// camera, streams the tiles, draws the other actors and drives the HUD's periodic steps.
//
// World units: a cell is 64 × 64 map pixels, a tile 512 × 512 (8 × 8 cells); map pixels count
// from the map's top-left corner with y downward; cell (x, y) covers px 64x .. 64x + 63 and has
// its centre at (64x + 32, 64y + 32); its index in the walk grid and the cell sets is
// x + y × Width.
//
// The node tree, on the world layer (the native game scene's background group): the tap layer
// at z 0, the tile sprites at z 10, the map node at z 11 (actors, decorations, portals, scene
// particles, each at (px, mapH − py) with mapH the owner's height in pixels), the scene
// effects, the clouds at 99 and the weather at 99999.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

// Map 8500 is the prologue's story map; 0 means no world yet (the login screens).
inline constexpr int kPrologueMap = 8500;
// The Mars tower's map and the tournament's (cross-server) map, which the switch treats by id.
inline constexpr int kMarsTowerMap = 8600;
inline constexpr int kTournamentMap = 9200;

// The id of the map the world is on; 0 until the first map has been set. Never fails.
int GameScene_GetNowMapID();
// Whether the world is on the prologue's story map, kPrologueMap.
bool IsInJuQingFuBen();
// Sets the current map id alone, without a switch (tests that need the world on some map).
void GameScene_SetNowMapID(int mapId);

// Whether a map id's tables can be loaded: its row, file name and modules, and a tile-set
// owner. Loads them when they can; otherwise logs the map id and its file, reports through
// the engine's error handler and answers false.
bool GameScene_PrepareMap(int mapId);

// Switches the scene to a map (first: only from world creation): closes and opens the map-bound
// screens by map id and kind, loads the map's tables, scenery and tiles, clears the other
// actors and the drops, plays the map's music and picks the HUD mode. When the map's tables
// cannot be loaded (GameScene_PrepareMap) none of this runs: the map, the screens, the actors
// and the scenery stay, and the answer is false, upon which the caller ends what it was doing.
// The map counts as not entered until GameScene_MapLoaded.
bool GameScene_SetMap(int mapId, bool first = false);
// The switch is complete: the idle-map HUD opens on its maps; the map counts as entered.
void GameScene_MapLoaded();
bool GameScene_IsMapLoaded();

// Starts the frame loop (once): a timer of every frame, comment " 游戏主线程".
void GameScene_Render();
inline constexpr const char* kFrameLoopComment = " 游戏主线程";
// The frame loop's timer id, 0 before it starts.
int GameScene_FrameTimer();

// True at start and after every map switch; the cross-map walker clears it when it starts a
// leg.
extern bool ChangeMap;

// The world layer (null before the world is built) and the map node on it at z 11, which
// carries the actors, decorations, portals and scene particles (null before the first map
// switch with a world).
engine::Node* game_MainLayer_Return();
engine::Node* game_Map_Return();
inline constexpr int kTapLayerZOrder = 0;
inline constexpr int kTileZOrder = 10;
inline constexpr int kMapNodeZOrder = 11;

// A cell is 64 pixels a side, a tile 512.
inline constexpr int GameScene_GetMapLogicSize() { return 64; }
inline constexpr int GameScene_GetMapTiledSize() { return 512; }
// The map offset of the current frame: the screen position of the map's top-left corner, y
// downward, in whole pixels (one record, updated in place every frame); and the y the map node
// is placed at (engine coordinates, y up; it keeps its fraction).
const engine::Vec2& GameScene_GetRender_Map();
float GameScene_GetRender_Map_RealY();

// The conversions of the current frame (visH the visible height, mapH the owner's height in
// pixels): a map pixel to the screen, y downward and in engine coordinates; a map pixel to its
// place in the map node; an engine touch point to a map pixel; a map pixel to its cell.
engine::Vec2 mapPixelToScreenTopDown(engine::Vec2 px);
engine::Vec2 mapPixelToScreen(engine::Vec2 px);
engine::Vec2 mapPixelToMapNode(engine::Vec2 px);
engine::Vec2 touchToMapPixel(engine::Vec2 touch);
struct Cell {
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const Cell&) const = default;
};
Cell mapPixelToCell(engine::Vec2 px);
// The centre of a cell in map pixels.
engine::Vec2 cellCentre(int x, int y);

// The map node placed for this frame (the camera step's result).
void GameScene_PlaceMapNode(engine::Vec2 mapOffset, float mapNodeY);

// No map, no map node, no frame loop, accumulators and camera as at start (the world's reset).
void resetGameScene();

}  // namespace client
