// Loading a map id's tables: the map id names a file name through MapFileName of its
// mydb_mapinfo_tbl row, the file name's six modules (the grid tables' and the placement
// tables') load through the module registry (once per run; at every request on the windows
// platform), and the six records are filed under the map id as well, shared with the file name
// and every other id that names it. The walk-grid questions of the current map read the records
// filed under its id. The catalogue module, which would load a fixed list of maps at once, is
// here too: this is where both table families meet.
#pragma once

#include <cstdint>
#include <optional>

namespace client {

// Makes the six tables of a map id available. True at once when the id's header is filed
// already (nothing runs). False, with a log line naming the map id and the file, when the id
// has no row, its row no file name, a module is missing or does not load (the error handler
// hears of that), or a record is missing: then nothing is filed under the id.
bool Map_LoadMapInfo(int mapId);

// The tile-set owner of a map id: Path followed from header to header, loading each id's
// tables, until a header names the id it was found under. Nothing, with a log line, when a
// map on the way cannot be loaded, the chain repeats a map or it takes more than 8 links.
std::optional<int> Map_TileOwner(int mapId);
inline constexpr int kMaxTileOwnerLinks = 8;

// The catalogue module: res/map/mapcfg.json lists 145 file names. When it runs it sets all six
// containers to empty ones (Monster, Way, Trans, Safe, Info, Obj) and then requires the six
// modules of each name, in the order Monster, Way, Trans, Safe, Info, Obj, filing nothing under
// map ids. A module that does not load stops it with engine::ScriptError. No load path
// requests it (maps load one at a time), so nothing defines it but this call.
inline constexpr const char* kMapCatalogueModule = "res/map/mapcfg";
void defineMapCatalogueModule();

// Whether the current map's grid leaves cell (x, y) free; x and y are not compared with the
// map's size (the index is formed in 64 bits, so no cell overflows it). A map whose tables are
// not loaded answers blocked.
bool Map_IsAbleMove(int x, int y);
// Frees (able) or blocks cell (x, y) of the current map's grid, as every id of its file sees
// it; Count and the lines stay. Nothing on a map whose tables are not loaded.
void Map_SetAble(int x, int y, bool able);

}  // namespace client
