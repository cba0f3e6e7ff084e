// The sky tower's floor-14 flag: set when the floor-14 portal shows, it hides the decorations
// of the five floor-14 maps; the map switch clears it on every other map.
// Least form: only the flag; the tower's messages and screens are not built yet.
#pragma once

namespace client {

bool getTTT_DisplayNpc();
void setTTT_DisplayNpc(bool flag);

// The five floor-14 maps of the tower.
inline constexpr bool isSkyTowerFloor14Map(int mapId) {
    return mapId == 7114 || mapId == 7214 || mapId == 7314 || mapId == 7414 || mapId == 7514;
}

}  // namespace client
