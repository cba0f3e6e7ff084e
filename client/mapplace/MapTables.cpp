/*
 * Loads the map file names of a catalogue and files their records under map ids. The catalogue
 * module checks its list, clears the six containers, then defines and requires each name's
 * modules, which store their records under the file name. Map_EnterTables shares those records
 * with a map id, so the modules of that file name must have run before it is called.
 */
#include "client/mapplace/MapTables.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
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
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "map";

// The order in which the catalogue resets the containers and loads a name's modules, and in
// which the loader files a file name's records under a map id.
constexpr std::initializer_list<MapTable> kTableOrder = {
    MapTable::Monster, MapTable::Way, MapTable::Trans,
    MapTable::Safe,    MapTable::Info, MapTable::Obj};

// Calls use(container) with the container of a table.
template <class Use>
decltype(auto) withContainer(MapTable table, Use&& use) {
    // The return type is deduced from all these returns, so use must give the same type for each
    // of the six containers.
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

std::vector<int64_t> catalogueNames(const nlohmann::json& doc, const std::string& where) {
    if (!doc.is_array()) mapjson::fail(where, "not a list of map file names");
    std::vector<int64_t> names;
    for (const nlohmann::json& value : doc) {
        int64_t name = 0;
        if (!jsonrows::wholeNumber(value, name) || name < 1) {
            mapjson::fail(where, value.dump() + " is not a map file name");
        }
        // Names are neither sorted nor deduplicated, so modules load in list order.
        names.push_back(name);
    }
    return names;
}

}  // namespace

void defineMapTableModules(int64_t fileName) {
    defineMapGridModules(fileName);
    defineMapPlaceModules(fileName);
}

bool Map_EnterTables(int64_t fileName, int64_t mapId) {
    // All six tables are checked before the second loop writes, so a failed call leaves the map
    // id's earlier entries untouched instead of half replaced.
    for (MapTable table : kTableOrder) {
        if (!withContainer(table, [&](auto& c) { return c.has(fileName); })) {
            engine::logError(kTag, "map ", mapId, ": no ", mapTableName(table),
                             " record under file name ", fileName, "; nothing filed");
            return false;
        }
    }
    // With equal numbers the records already lie under this key.
    if (fileName == mapId) return true;
    for (MapTable table : kTableOrder) {
        // get() hands out the shared pointer, so an edit through one key shows under both: once
        // 1004 is filed under 1002, a cell blocked through 1002 is blocked through 1004 too.
        withContainer(table, [&](auto& c) { c.put(mapId, c.get(fileName)); });
    }
    return true;
}

void defineMapCatalogueModule() {
    ModuleDefiner definer("mapplace");
    defineModule(kMapCatalogueModule, [] {
        const std::string where = std::string(kMapCatalogueModule) + ".json";
        // Read and checked before the clear below, so a broken catalogue throws with the loaded
        // tables still in place.
        const std::vector<int64_t> names = catalogueNames(readMapModule(kMapCatalogueModule), where);
        for (MapTable table : kTableOrder) withContainer(table, [](auto& c) { c.clear(); });
        for (int64_t name : names) {
            defineMapTableModules(name);
            for (MapTable table : kTableOrder) {
                const std::string path = mapModulePath(name, table);
                // A name needs all six files, since an undefined module cannot be required. The
                // first failure ends the load, and records stored before it stay in the
                // containers.
                if (!require(path)) mapjson::fail(where, "module " + path + " did not load");
            }
        }
    });
}

}  // namespace client
