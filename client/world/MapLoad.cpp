#include "client/world/MapLoad.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "client/frame/Registry.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/mapplace/MapTables.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

// The order in which a map's modules are requested.
constexpr std::initializer_list<MapTable> kLoadOrder = {
    MapTable::Info, MapTable::Monster, MapTable::Obj,
    MapTable::Safe, MapTable::Trans,   MapTable::Way};

}  // namespace

bool Map_LoadMapInfo(int mapId) {
    if (Map_Info_System().has(mapId)) return true;
    const MapInfo_Data* row = findMapInfo(mapId);
    if (!row) {
        engine::logError(kTag, "map ", mapId,
                         ": no row in mydb_mapinfo_tbl, so no tables to load");
        return false;
    }
    if (!row->MapFileName) {
        engine::logError(kTag, "map ", mapId, ": MapFileName ",
                         row->MapFileNameText.empty() ? "absent" : row->MapFileNameText,
                         ", not a file name number, so no tables to load");
        return false;
    }
    const int64_t fileName = *row->MapFileName;
    defineMapTableModules(fileName);
    for (MapTable table : kLoadOrder) {
        const std::string path = mapModulePath(fileName, table);
        if (!require(path)) {
            engine::logError(kTag, "map ", mapId, ": module ", path,
                             " did not load; the map's tables are not filed");
            return false;
        }
    }
    return Map_EnterTables(fileName, mapId);
}

std::optional<int> Map_TileOwner(int mapId) {
    std::vector<int> visited;
    int id = mapId;
    while (true) {
        if (!Map_LoadMapInfo(id)) {
            engine::logError(kTag, "map ", mapId, ": the tile-set owner chain stops at map ", id);
            return std::nullopt;
        }
        const int64_t path = Map_Info_System().find(id)->Path;
        if (path == id) return id;
        visited.push_back(id);
        if (std::find(visited.begin(), visited.end(), path) != visited.end()) {
            engine::logError(kTag, "map ", mapId, ": the tile-set owner chain comes back to map ",
                             path);
            return std::nullopt;
        }
        if (static_cast<int>(visited.size()) > kMaxTileOwnerLinks) {
            engine::logError(kTag, "map ", mapId, ": no tile-set owner within ",
                             kMaxTileOwnerLinks, " links");
            return std::nullopt;
        }
        if (path > INT32_MAX) {
            engine::logError(kTag, "map ", id, ": Path ", path, " is no map id");
            return std::nullopt;
        }
        id = static_cast<int>(path);
    }
}

bool Map_IsAbleMove(int x, int y) {
    const int mapId = GameScene_GetNowMapID();
    const Map_Info_Data* header = Map_Info_System().find(mapId);
    const Map_Way_Data* way = Map_Way_System().find(mapId);
    return header && way && !way->blocked(x, y, header->Width);
}

void Map_SetAble(int x, int y, bool able) {
    const int mapId = GameScene_GetNowMapID();
    const Map_Info_Data* header = Map_Info_System().find(mapId);
    Map_Way_Data* way = Map_Way_System().find(mapId);
    if (!header || !way) {
        engine::logWarn(kTag, "map ", mapId, " has no grid loaded: cell ", x, ",", y,
                        " stays as it is");
        return;
    }
    way->setAble(x, y, header->Width, able);
}

}  // namespace client
