// What the current map allows, as other features ask it: whether players may attack players
// here (bit 0 of MapType in the map's mydb_mapinfo_tbl row; the skill bar refuses an attack on
// a hostile player where it is clear).
#pragma once

namespace client {

inline constexpr int kMapTypeFreePk = 1;

// True when the current map's row has bit 0 of MapType set; false on any other map, and
// before the first map or on a map without a row.
bool CheckMap_PK();

}  // namespace client
