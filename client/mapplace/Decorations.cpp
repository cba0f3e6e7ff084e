/*
 * Parses a decoration list all or nothing: one bad entry throws and discards those read before it,
 * so no partial list reaches the container. Group keeps the file's order, and Count is stored as
 * written because visitCount() bounds it later.
 */
#include "client/mapplace/Decorations.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "map";

Map_Obj_Entry readEntry(const json& record, const std::string& where) {
    if (!record.is_object()) mapjson::fail(where, "not a decoration record");
    Map_Obj_Entry entry;
    entry.Type = mapjson::whole(record, "Type", where);
    entry.Path = mapjson::text(record, "Path", where);
    entry.Point_X = mapjson::whole(record, "Point_X", where);
    entry.Point_Y = mapjson::whole(record, "Point_Y", where);
    entry.Light = mapjson::whole(record, "Light", where);
    entry.Shine = mapjson::number(record, "Shine", where);
    if (entry.Shine < 0) mapjson::fail(where, "Shine is below 0");
    entry.Water = mapjson::whole(record, "Water", where);
    // Any whole number is kept here, as for Type, Light and Water, so a Zorder of 7 loads and
    // counts as beneath the actors.
    entry.Zorder = mapjson::whole(record, "Zorder", where);
    entry.Tag = mapjson::whole(record, "Tag", where);
    return entry;
}

}  // namespace

MapTableContainer<Map_Obj_Data>& Map_Obj_System() {
    static MapTableContainer<Map_Obj_Data> container;
    return container;
}

Map_Obj_Data readMapObj(const json& record, const std::string& where) {
    if (!record.is_object()) mapjson::fail(where, "not a decoration list record");
    Map_Obj_Data objects;
    objects.Count = mapjson::whole(record, "Count", where);
    if (objects.Count < 0) mapjson::fail(where, "Count is below 0");
    const json& group = mapjson::field(record, "Group", where);
    if (!group.is_array()) mapjson::fail(where, "Group is not a list");
    objects.Group.reserve(group.size());
    for (size_t i = 0; i < group.size(); ++i) {
        // Errors number the entries from 1, so element 0 is reported as entry 1.
        objects.Group.push_back(readEntry(group[i], where + ": entry " + std::to_string(i + 1)));
    }
    // Only a Count that is too high is logged. A lower one passes silently and hides the rest:
    // Count 2 with 5 entries gives visitCount() 2.
    if (objects.Count > static_cast<int64_t>(objects.Group.size())) {
        engine::logWarn(kTag, where, ": Count ", objects.Count, " but ", objects.Group.size(),
                        " entries; the builder visits the entries there are");
    }
    return objects;
}

}  // namespace client
