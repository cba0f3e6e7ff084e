/*
 * Turns a spawn list's JSON into a Map_Monster_Data and reduces such a record to its distinct
 * template ids; the container that files the records is built on its first use. The reader throws
 * on the first bad field, so a caller gets a whole record or none.
 */
#include "client/mapplace/Spawns.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "map";

}  // namespace

MapTableContainer<Map_Monster_Data>& Map_Monster_System() {
    static MapTableContainer<Map_Monster_Data> container;
    return container;
}

Map_Monster_Data readMapMonster(const json& record, const std::string& where) {
    if (!record.is_object()) mapjson::fail(where, "not a spawn list record");
    Map_Monster_Data spawns;
    spawns.Count = mapjson::whole(record, "Count", where);
    if (spawns.Count < 0) mapjson::fail(where, "Count is below 0");
    const json& group = mapjson::field(record, "Group", where);
    if (!group.is_array()) mapjson::fail(where, "Group is not a list");
    spawns.Group.reserve(group.size());
    for (size_t i = 0; i < group.size(); ++i) {
        // Entries are numbered from 1 in messages, so index 0 is reported as "entry 1", in step
        // with "entries 1 to Count".
        const std::string entry = where + ": entry " + std::to_string(i + 1);
        if (!group[i].is_object()) mapjson::fail(entry, "not a spawn record");
        Map_Monster_Spawn spawn;
        spawn.ID = mapjson::whole(group[i], "ID", entry);
        if (spawn.ID < 1)
            mapjson::fail(entry, "ID " + std::to_string(spawn.ID) + " names no template");
        spawn.LogicX = mapjson::whole(group[i], "LogicX", entry);
        spawn.LogicY = mapjson::whole(group[i], "LogicY", entry);
        spawns.Group.push_back(spawn);
    }
    // The opposite case is silent: Count 1 with two entries keeps both in Group, but visitCount
    // gives 1.
    if (spawns.Count > static_cast<int64_t>(spawns.Group.size())) {
        engine::logWarn(kTag, where, ": Count ", spawns.Count, " but ", spawns.Group.size(),
                        " entries; the readers visit the entries there are");
    }
    return spawns;
}

std::vector<int64_t> Map_SpawnTemplates(const Map_Monster_Data& spawns) {
    std::vector<int64_t> ids;
    for (size_t i = 0; i < spawns.visitCount(); ++i) {
        const int64_t id = spawns.Group[i].ID;
        // Templates 40001, 40002, 40001 give 40001, 40002.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

}  // namespace client
