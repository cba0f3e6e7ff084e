#include "client/world/MapRules.h"

#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"

namespace client {

bool CheckMap_PK() {
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    return map && (map->MapType & kMapTypeFreePk) != 0;
}

}  // namespace client
