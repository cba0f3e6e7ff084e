#include "client/world/MapInfo.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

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

bool parseId(const std::string& key, int& out) {
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    return ec == std::errc() && end == key.data() + key.size();
}

// An absent field keeps out; a present one must be a whole number.
bool wholeField(const json& row, const char* field, int& out) {
    auto it = row.find(field);
    if (it == row.end()) return true;
    if (!it->is_number()) return false;
    const double d = it->get<double>();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

}  // namespace

const MapInfoTable& mydb_mapinfo_tbl() { return table(); }

const MapInfo_Data* findMapInfo(int mapId) {
    auto it = table().find(mapId);
    return it == table().end() ? nullptr : &it->second;
}

int loadMapInfoText(const std::string& text, const std::string& file) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::logError(kTag, file, ": not a JSON object of map rows");
        return -1;
    }
    int taken = 0;
    for (const auto& [key, row] : doc.items()) {
        MapInfo_Data map;
        const char* bad = nullptr;
        if (!parseId(key, map.id)) {
            bad = "id";
        } else if (!row.is_object()) {
            bad = "the row";
        } else if (row.contains("MapName") && !row["MapName"].is_string()) {
            bad = "MapName";
        } else if (!wholeField(row, "Recommendedgrade", map.Recommendedgrade)) {
            bad = "Recommendedgrade";
        } else if (!wholeField(row, "Pathfinding", map.Pathfinding)) {
            bad = "Pathfinding";
        }
        if (bad) {
            engine::logError(kTag, file, ": row \"", key, "\": ", bad, " does not read");
            continue;
        }
        if (row.contains("MapName")) map.MapName = row["MapName"].get<std::string>();
        table()[map.id] = std::move(map);
        ++taken;
    }
    return taken;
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
