/*
 * Brings a map's six tables into their containers and answers questions from them. Map_LoadMapInfo
 * goes from the map id to a file name, defines and requires that name's modules, and then files
 * the resulting records under the map id too. Map_TileOwner repeats this for each map along a
 * chain of headers. The catalogue module fills the same containers from a list, while the two
 * walk-grid functions only look up what is already filed for the current map.
 */
#include "client/world/MapLoad.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "client/frame/JsonRows.h"
#include "client/frame/Registry.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapGridModules.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/mapplace/Decorations.h"
#include "client/mapplace/MapPlaceModules.h"
#include "client/mapplace/Spawns.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

// The order in which a map's modules are requested.
constexpr std::initializer_list<MapTable> kLoadOrder = {MapTable::Info,  MapTable::Monster,
                                                        MapTable::Obj,   MapTable::Safe,
                                                        MapTable::Trans, MapTable::Way};

// The order in which the catalogue resets the containers and loads a name's modules, and in
// which the loader files a file name's records under a map id.
constexpr std::initializer_list<MapTable> kTableOrder = {MapTable::Monster, MapTable::Way,
                                                         MapTable::Trans,   MapTable::Safe,
                                                         MapTable::Info,    MapTable::Obj};

// Calls use(container) with the container of a table.
template <class Use>
decltype(auto) withContainer(MapTable table, Use&& use) {
    // The containers differ in type, so use has to be a generic callable that returns the same
    // type for all six. There is no default: a new MapTable value without its own case would end
    // up at the Way container.
    switch (table) {
        case MapTable::Info: return use(Map_Info_System());
        case MapTable::Monster: return use(Map_Monster_System());
        case MapTable::Obj: return use(Map_Obj_System());
        case MapTable::Safe: return use(Map_Safe_System());
        case MapTable::Trans: return use(Map_Trans_System());
        case MapTable::Way: break;
    }
    return use(Map_Way_System());
}

// This only makes the modules known to the registry; they run when they are required, so this call
// comes first.
void defineMapTableModules(int64_t fileName) {
    defineMapGridModules(fileName);
    defineMapPlaceModules(fileName);
}

// Files the six records held under fileName also under mapId: the very objects. When a
// container has no record under fileName nothing is filed.
bool fileTables(int64_t fileName, int mapId) {
    // All six records are checked before the first one is filed, so a missing table cannot leave
    // the map id with only some of them.
    for (MapTable table : kTableOrder) {
        if (!withContainer(table, [&](auto& c) { return c.has(fileName); })) {
            engine::logError(kTag, "map ", mapId, ": no ", mapTableName(table),
                             " record under file name ", fileName, "; nothing filed");
            return false;
        }
    }
    // A map whose file name equals its id already has its records in place. Otherwise, with file
    // name 1001 and map 1002, each container gets its record for 1001 under 1002 as well.
    if (fileName == mapId) return true;
    for (MapTable table : kTableOrder) {
        withContainer(table, [&](auto& c) { c.put(mapId, c.get(fileName)); });
    }
    return true;
}

// Gives the names in the order of the list, duplicates included; an empty list gives no names. One
// bad entry rejects the whole list.
std::vector<int64_t> catalogueNames(const nlohmann::json& doc, const std::string& where) {
    if (!doc.is_array()) mapjson::fail(where, "not a list of map file names");
    std::vector<int64_t> names;
    for (const nlohmann::json& value : doc) {
        int64_t name = 0;
        if (!jsonrows::wholeNumber(value, name) || name < 1) {
            mapjson::fail(where, value.dump() + " is not a map file name");
        }
        names.push_back(name);
    }
    return names;
}

}  // namespace

bool Map_LoadMapInfo(int mapId) {
    // Only the header is looked up here, as the sign that the id has been dealt with.
    if (Map_Info_System().has(mapId)) return true;
    const MapInfo_Data* row = findMapInfo(mapId);
    if (!row) {
        engine::logError(kTag, "map ", mapId, ": no row in mydb_mapinfo_tbl, so no tables to load");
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
    // The first module that fails ends the loop, so later ones are not requested and fileTables is
    // not reached.
    for (MapTable table : kLoadOrder) {
        const std::string path = mapModulePath(fileName, table);
        if (!require(path)) {
            engine::logError(kTag, "map ", mapId, ": module ", path,
                             " did not load; the map's tables are not filed");
            return false;
        }
    }
    return fileTables(fileName, mapId);
}

// If map 1002 has Path 1001 and map 1001 has Path 1001, the answer for 1002 is 1001; a map that
// names itself is its own owner.
std::optional<int> Map_TileOwner(int mapId) {
    std::vector<int> visited;
    int id = mapId;
    while (true) {
        if (!Map_LoadMapInfo(id)) {
            engine::logError(kTag, "map ", mapId, ": the tile-set owner chain stops at map ", id);
            return std::nullopt;
        }
        // The header can be used without a null check because Map_LoadMapInfo has just succeeded
        // for this id.
        const int64_t path = Map_Info_System().find(id)->Path;
        if (path == id) return id;
        visited.push_back(id);
        // A map naming itself has returned above, so a match here is a longer loop, such as 1 to 2
        // and back to 1.
        if (std::find(visited.begin(), visited.end(), path) != visited.end()) {
            engine::logError(kTag, "map ", mapId, ": the tile-set owner chain comes back to map ",
                             path);
            return std::nullopt;
        }
        // The list now holds one entry for each link taken, counting the one about to be followed.
        // Eight entries still pass; the ninth link is refused.
        if (static_cast<int>(visited.size()) > kMaxTileOwnerLinks) {
            engine::logError(kTag, "map ", mapId, ": no tile-set owner within ", kMaxTileOwnerLinks,
                             " links");
            return std::nullopt;
        }
        // Path has 64 bits and map ids are int, so a larger value is refused before the cast could
        // turn it into another map's id.
        if (path > INT32_MAX) {
            engine::logError(kTag, "map ", id, ": Path ", path, " is no map id");
            return std::nullopt;
        }
        id = static_cast<int>(path);
    }
}

void defineMapCatalogueModule() {
    ModuleDefiner definer("world");
    defineModule(kMapCatalogueModule, [] {
        const std::string where = std::string(kMapCatalogueModule) + ".json";
        // The list is read in full before the containers are cleared, so a malformed list leaves
        // them untouched.
        const std::vector<int64_t> names =
            catalogueNames(readMapModule(kMapCatalogueModule), where);
        for (MapTable table : kTableOrder) withContainer(table, [](auto& c) { c.clear(); });
        for (int64_t name : names) {
            defineMapTableModules(name);
            for (MapTable table : kTableOrder) {
                const std::string path = mapModulePath(name, table);
                // A failure here does not bring back the records cleared above.
                if (!require(path)) mapjson::fail(where, "module " + path + " did not load");
            }
        }
    });
}

bool Map_IsAbleMove(int x, int y) {
    const int mapId = GameScene_GetNowMapID();
    const Map_Info_Data* header = Map_Info_System().find(mapId);
    const Map_Way_Data* way = Map_Way_System().find(mapId);
    // Both records are needed, since the cell index is formed with the header's Width.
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
    // The record is changed in place, so later calls of Map_IsAbleMove see the new state at once.
    way->setAble(x, y, header->Width, able);
}

}  // namespace client
