#include "client/world/WaySearch.h"

#include <cmath>

#include "client/frame/StringTools.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

std::optional<int> wholeNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::optional<double> v = tonumber(*text);
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9) return std::nullopt;
    return static_cast<int>(*v);
}

bool walkForbidden(int mapId) {
    const MapInfo_Data* map = findMapInfo(mapId);
    return map && map->Pathfinding == 0;
}

}  // namespace

void Map_WaySearch(const std::optional<std::string>& map, const std::optional<std::string>& x,
                   const std::optional<std::string>& y, const std::optional<std::string>& name,
                   const std::optional<std::string>& kind,
                   const std::optional<std::string>& extra) {
    const std::optional<int> mapId = wholeNumber(map);
    const std::optional<int> cellX = wholeNumber(x);
    const std::optional<int> cellY = wholeNumber(y);
    if (!mapId || !cellX || !cellY) {
        engine::logWarn(kTag, "way search: map, x and y must be whole numbers, not \"",
                        map.value_or(""), "\", \"", x.value_or(""), "\", \"", y.value_or(""), "\"");
        return;
    }
    const Actor_Data* self = Player_GetPlayers();
    if (!self) return;
    if (name && *name == self->Name) {
        pushMsg(kWaySearchOwnPlaceMsg);
        return;
    }
    if (walkForbidden(*mapId) || walkForbidden(GameScene_GetNowMapID())) {
        pushMsg(kWaySearchNoPathMsg);
        return;
    }
    std::string request = "way search to map " + std::to_string(*mapId) + " (" +
                          std::to_string(*cellX) + "," + std::to_string(*cellY) + ")";
    if (name) request += " name=" + *name;
    if (kind) request += " kind=" + *kind;
    if (extra) request += " extra=" + *extra;
    engine::logInfo(kTag, request);
}

}  // namespace client
