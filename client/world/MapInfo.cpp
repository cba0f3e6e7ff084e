#include "client/world/MapInfo.h"

#include <nlohmann/json.hpp>

#include "client/frame/JsonRows.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "world";

MapInfoTable& table() {
    static MapInfoTable t;
    return t;
}

}  // namespace

const MapInfoTable& mydb_mapinfo_tbl() { return table(); }

const MapInfo_Data* findMapInfo(int mapId) {
    auto it = table().find(mapId);
    return it == table().end() ? nullptr : &it->second;
}

int loadMapInfoText(const std::string& text, const std::string& file) {
    return jsonrows::readRows<int>(
        kTag, text, file, "map rows", [](int id, const auto& row) -> const char* {
            MapInfo_Data map;
            map.id = id;
            if (!jsonrows::textField(row, "MapName", map.MapName)) return "MapName";
            if (!jsonrows::wholeField(row, "Recommendedgrade", map.Recommendedgrade)) {
                return "Recommendedgrade";
            }
            if (!jsonrows::wholeField(row, "Pathfinding", map.Pathfinding)) return "Pathfinding";
            table()[id] = std::move(map);
            return nullptr;
        });
}

bool loadMapInfoTable(const std::string& path) {
    std::string text;
    if (!engine::files().readFile(path, text)) {
        engine::logError(kTag, path, ": missing or unreadable");
        return false;
    }
    return loadMapInfoText(text, path) >= 0;
}

void clearMapInfoTable() { table().clear(); }

}  // namespace client
