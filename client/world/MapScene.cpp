#include "client/world/MapScene.h"

#include "client/frame/DebugLog.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"

namespace client {
namespace {

const Map_Info_Data* ownerHeader(int mapId) {
    std::optional<int> owner = Map_TileOwner(mapId);
    if (!owner) return nullptr;
    return Map_Info_System().find(*owner);
}

}  // namespace

void Map_Init() {}

void Map_Render(engine::Vec2, int, float) {}

engine::Size Map_GetSize() {
    const Map_Info_Data* owner = ownerHeader(GameScene_GetNowMapID());
    if (!owner) return {0, 0};
    return {static_cast<float>(owner->Width * 64), static_cast<float>(owner->Height * 64)};
}

int Map_GetMapSrc(std::optional<int> mapId) {
    const int id = mapId.value_or(GameScene_GetNowMapID());
    const Map_Info_Data* owner = ownerHeader(id);
    if (!owner) {
        cclog("error:找不到地图:" + std::to_string(id));
        return 0;
    }
    return static_cast<int>(owner->Path);
}

}  // namespace client
