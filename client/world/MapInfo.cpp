#include "client/world/MapInfo.h"

#include <nlohmann/json.hpp>

#include "client/frame/JsonRows.h"
#include "client/frame/ReadOnce.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "world";

// A file name is a positive whole number; anything else leaves the map without one.
void readFileName(const json& row, const std::string& file, int id, MapInfo_Data& map) {
    auto it = row.find("MapFileName");
    if (it == row.end()) return;
    int64_t name = 0;
    if (jsonrows::wholeNumber(*it, name) && name >= 1) {
        map.MapFileName = name;
        return;
    }
    map.MapFileNameText = it->dump();
    engine::logError(kTag, file, ": row \"", id, "\": MapFileName ", map.MapFileNameText,
                     " is not a file name number; the map's tables cannot be loaded");
}

// The same on the quick road: a plain positive whole number is taken; anything else goes to
// the nlohmann reader, which logs it as above.
void readFileName(simdjson::dom::object row, const std::string&, int, MapInfo_Data& map) {
    const std::optional<simdjson::dom::element> v = fastjson::field(row, "MapFileName");
    if (!v) return;
    int64_t name = 0;
    if (v->get_int64().get(name) || name < 1) throw fastjson::GiveUp{};
    map.MapFileName = name;
}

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

namespace {

// The rows of the texts the quick reader took whole (which logs nothing), in file order, while
// read-once data is kept.
readonce::Store<std::vector<MapInfo_Data>>& keptRows() {
    static readonce::Store<std::vector<MapInfo_Data>> texts;
    return texts;
}

}  // namespace

int loadMapInfoText(const std::string& text, const std::string& file) {
    if (auto before = keptRows().find(file, text)) {
        for (const MapInfo_Data& map : *before) table()[map.id] = map;
        return static_cast<int>(before->size());
    }
    auto read = [&file](int id, const auto& row) -> const char* {
        MapInfo_Data map;
        map.id = id;
        if (!jsonrows::textField(row, "MapName", map.MapName)) return "MapName";
        if (!jsonrows::wholeField(row, "Recommendedgrade", map.Recommendedgrade)) {
            return "Recommendedgrade";
        }
        if (!jsonrows::wholeField(row, "Pathfinding", map.Pathfinding)) return "Pathfinding";
        if (!jsonrows::wholeField(row, "MapType", map.MapType)) return "MapType";
        if (!jsonrows::wholeField(row, "InstanceType", map.InstanceType)) {
            return "InstanceType";
        }
        if (!jsonrows::wholeField(row, "Activitynumber", map.Activitynumber)) {
            return "Activitynumber";
        }
        if (!jsonrows::wholeField(row, "nSpecialMark", map.nSpecialMark)) {
            return "nSpecialMark";
        }
        if (!jsonrows::wholeField(row, "dwBossRoomMonsterID", map.dwBossRoomMonsterID)) {
            return "dwBossRoomMonsterID";
        }
        if (!jsonrows::wholeField(row, "Activitymap", map.Activitymap)) return "Activitymap";
        if (!jsonrows::wholeField(row, "ResurPointX", map.ResurPointX)) return "ResurPointX";
        if (!jsonrows::wholeField(row, "ResurPointY", map.ResurPointY)) return "ResurPointY";
        if (!jsonrows::textField(row, "MapMusic", map.MapMusic)) return "MapMusic";
        readFileName(row, file, id, map);
        table()[id] = std::move(map);
        return nullptr;
    };
    if (readOnceDataKept()) {
        std::vector<MapInfo_Data> taken;
        auto keeping = [&](int id, const auto& row) -> const char* {
            const char* bad = read(id, row);
            if (!bad) taken.push_back(table()[id]);
            return bad;
        };
        if (std::optional<int> count = jsonrows::quickRows<int>(text, keeping)) {
            keptRows().keep(file, text, std::move(taken));
            return *count;
        }
    }
    return jsonrows::readRows<int>(kTag, text, file, "map rows", read);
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
