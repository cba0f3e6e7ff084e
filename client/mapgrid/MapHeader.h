// The map header, module res/map/<file name>_Info: a map's size in 64-pixel cells, the map
// whose 512-pixel tiles it draws, and how many columns at its right edge the camera leaves out.
//
//     { "Width": 114, "Height": 82, "Path": 1004, "Name": "新手村大" }
//
// Width is the stride of every cell index of the map's grid tables (x + y × Width). A header
// whose Path is its own file name owns a tile set; another Path borrows that map's tiles, and
// the borrower has the owner's Width and Height.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "client/mapgrid/MapTableSet.h"

namespace client {

inline constexpr int64_t kMapCellPixels = 64;
inline constexpr int64_t kMapTilePixels = 512;
inline constexpr int64_t kMapTileCells = kMapTilePixels / kMapCellPixels;

struct Map_Info_Data {
    int64_t Width = 0;
    int64_t Height = 0;
    // The tile-set owner.
    int64_t Path = 0;
    // The place name; nothing reads it (players see MapName of mydb_mapinfo_tbl).
    std::string Name;
    std::optional<int64_t> WidthLimit;

    int64_t widthLimit() const { return WidthLimit.value_or(0); }
    int64_t cellCount() const { return Width * Height; }
    // The tile grid of an owner: ceil(Width / 8) columns, ceil(Height / 8) rows.
    int64_t tileColumns() const { return (Width + kMapTileCells - 1) / kMapTileCells; }
    int64_t tileRows() const { return (Height + kMapTileCells - 1) / kMapTileCells; }
    // The pixel column the camera's right edge stops at: (Width − WidthLimit) × 64.
    int64_t cameraRightEdge() const { return (Width - widthLimit()) * kMapCellPixels; }
};

MapTableContainer<Map_Info_Data>& Map_Info_System();

// Reads a header. Width and Height must be from 1 to mapSideLimit(), Path a positive number,
// Name a text, WidthLimit (optional) from 0 to Width. Throws engine::ScriptError naming `where`.
Map_Info_Data readMapInfo(const nlohmann::json& record, const std::string& where);

// "res/map/1004_New/W3H2.jpg": tile (column, row) of an owner's tile set.
std::string mapTilePath(int64_t owner, int64_t column, int64_t row);
// "res/UIEditor/zerarurezudare/Small_Map/1004.jpg": the owner's small-map picture.
std::string smallMapPicturePath(int64_t owner);

}  // namespace client
