// The current map's scenery and tiles: decorations, portals and scene particles on the map
// node, the pool of tile sprites on the world layer re-laid in every frame in which the map
// offset moved, and the map's size in pixels, all taken from the map's tile-set owner.
// Least form: no scenery, tile pool or frame-rate choice yet; the size and the owner are real.
#pragma once

#include <optional>

#include "engine/math/Geometry.h"

namespace client {

// Builds the current map's scenery and tile pool, replacing the previous map's. Called by the
// map switch after the map's tables are loaded.
void Map_Init();
// The frame loop's tile pass: offset is the map offset of this frame (the screen position of
// the map's top-left corner, y downward), tileSize 512, scale 1.
void Map_Render(engine::Vec2 offset, int tileSize, float scale);
// Width × 64 by Height × 64 of the current map's tile-set owner; 0 × 0 without one.
engine::Size Map_GetSize();
// The tile-set owner of a map (the current map without an id): the owner's Path. 0, with the
// debug log line "error:找不到地图:" + id, when there is none.
int Map_GetMapSrc(std::optional<int> mapId = std::nullopt);

}  // namespace client
