// The current map's scenery and tiles: decorations, portals and scene particles on the map
// node, the pool of tile sprites on the world layer re-laid in every frame in which the map
// offset moved, and the map's size in pixels, all taken from the map's tile-set owner.
//
// Tiles are the owner's 512-pixel images "res/map/<owner>_New/W<col>H<row>.jpg". The pool
// holds C × R sprites (C = ceil(visible width / 512) + 2, R likewise), each slot loading its
// tile through the engine's texture cache in the background; a slot's load generation goes up
// with every request, so a completion that arrives after the slot was given another tile is
// dropped instead of showing the old tile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

// Builds the current map's scenery and tile pool, replacing the previous map's. Called by the
// map switch after the map's tables are loaded. Decorations, portals and the pool need the map
// node and the world layer; without them only the bookkeeping runs.
void Map_Init();
// The frame loop's tile pass: offset is the map offset of this frame (the screen position of
// the map's top-left corner, y downward), tileSize 512, scale 1 (unread). Also picks the
// engine's frame rate from the particle level, every frame.
void Map_Render(engine::Vec2 offset, int tileSize, float scale);
// Width × 64 by Height × 64 of the current map's tile-set owner; 0 × 0 without one.
engine::Size Map_GetSize();
// The tile-set owner of a map (the current map without an id): the owner's Path. 0, with the
// debug log line "error:找不到地图:" + id, when there is none.
int Map_GetMapSrc(std::optional<int> mapId = std::nullopt);
// Makes every decoration node of the current map invisible.
void Map_HideAllObjects();


// What the siege gates and the tests read of the scenery: the decoration node built for list
// position index (0-based; null when the entry built none), the first decoration node whose tag
// equals tag, and the portal node of a mydb_mapgate_tbl row.
engine::Node* Map_GetObjectNode(size_t index);
engine::Node* Map_FindObjectByTag(int64_t tag);
engine::Node* Map_GetPortalNode(int64_t gateId);

// The tile pool and its slots, for the tests and the benchmark.
inline constexpr int kTilePoolZOrder = 10;
inline constexpr int kTilePoolTagBase = 12345;
inline constexpr const char* kTilePoolImage = "res/UIEditor/GUI/image.png";
struct MapTileSlot {
    std::string path;  // the tile last asked for ("ept" before the first)
    engine::Vec2 position;
    uint64_t generation = 0;
};
int Map_TilePoolColumns();
int Map_TilePoolRows();
// Slot (column, row) of the pool, 0-based; null outside it.
const MapTileSlot* Map_GetTileSlot(int column, int row);
engine::Node* Map_GetTileSprite(int column, int row);
// The engine's frame rate last applied by Map_Render (60 at start).
int Map_AppliedFrameRate();
// The distinct spawn templates of the current map, kept for the next map's texture purge.
const std::vector<int64_t>& Map_KeptTemplates();

// Back to the start of a run: no scenery, pool or particle timer, 60 frames a second.
void resetMapScene();

}  // namespace client
