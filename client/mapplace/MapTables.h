// The six tables of a map file name together: their modules, filing them under a map id, and
// the catalogue module that would load a fixed list of maps at once. (The placement tables'
// folder holds them because it is the one below the world that sees both table families.)
#pragma once

#include <cstdint>

namespace client {

// Defines the six modules of a file name whose files ship (defineMapGridModules and
// defineMapPlaceModules).
void defineMapTableModules(int64_t fileName);

// Files the six records held under fileName also under mapId, in the order Monster, Way,
// Trans, Safe, Info, Obj: the very objects, so every id of the file shares them. When a
// container has no record under fileName nothing is filed: false, with a log line.
bool Map_EnterTables(int64_t fileName, int64_t mapId);

// The catalogue module: res/map/mapcfg.json lists 145 file names. When it runs it sets all six
// containers to empty ones (Monster, Way, Trans, Safe, Info, Obj) and then requires the six
// modules of each name, in the order Monster, Way, Trans, Safe, Info, Obj, filing nothing under
// map ids. A module that does not load stops it with engine::ScriptError. No load path
// requests it (maps load one at a time), so nothing defines it but this call.
inline constexpr const char* kMapCatalogueModule = "res/map/mapcfg";
void defineMapCatalogueModule();

}  // namespace client
