// What the current map allows, as other features ask it: whether players may attack players
// here (bit 0 of MapType in the map's mydb_mapinfo_tbl row; the skill bar refuses an attack on
// a hostile player where it is clear), and whether the sky tower's floor-14 maps show their
// decorations.
#pragma once

#include <optional>

namespace client {

inline constexpr int kMapTypeFreePk = 1;
// The main city, where idle experience runs and where time-over sends the role.
inline constexpr int kIdleExpCityMap = 1006;

// True when the current map's row has bit 0 of MapType set; false on any other map, and
// before the first map or on a map without a row.
bool CheckMap_PK();

// The sky tower's floor flag: whether floor 14 shows its NPCs (nothing clears it).
void setTTT_DisplayNpc(std::optional<bool> display);
std::optional<bool> getTTT_DisplayNpc();
// The five floor-14 maps of the tower, whose decorations stay hidden while the flag is true.
inline constexpr bool isSkyTowerFloor14Map(int mapId) {
    return mapId == 7114 || mapId == 7214 || mapId == 7314 || mapId == 7414 || mapId == 7514;
}

}  // namespace client
