#include "client/world/MapInfo.h"

#include <memory>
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

// What a text of map rows reads to: the rows that read, and how many (-1: not rows at all).
// The rows that do not read are logged as it reads, and logged again when the read-once store
// hands a kept result out.
struct ReadMaps {
    int taken = -1;
    MapInfoTable rows;
};

// The texts read before, while read-once data is kept.
constexpr readonce::Kind kKeptTexts{"map info texts", 16};

// One map row into rows; the first field that does not read, or null.
template <class Row>
const char* readMap(int id, const Row& row, const std::string& file, MapInfoTable& rows) {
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
    rows[id] = std::move(map);
    return nullptr;
}

}  // namespace

int loadMapInfoText(const std::string& text, const std::string& file) {
    std::shared_ptr<const ReadMaps> read = readonce::once<ReadMaps>(
        kKeptTexts, readonce::Inputs(file).text(text), [&] {
            auto out = std::make_shared<ReadMaps>();
            out->taken = jsonrows::readRows<int>(
                kTag, text, file, "map rows", [&](int id, const auto& row) {
                    return readMap(id, row, file, out->rows);
                });
            return out;
        });
    for (const auto& [id, map] : read->rows) table()[id] = map;
    return read->taken;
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
