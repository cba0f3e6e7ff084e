/*
 * Keeps one container for each of the two kinds of cell set, built on first use, and turns a JSON
 * record into a Map_Cell_Set.
 */
#include "client/mapgrid/CellSets.h"

#include <nlohmann/json.hpp>

namespace client {

MapTableContainer<Map_Cell_Set>& Map_Trans_System() {
    static MapTableContainer<Map_Cell_Set> container;
    return container;
}

MapTableContainer<Map_Cell_Set>& Map_Safe_System() {
    static MapTableContainer<Map_Cell_Set> container;
    return container;
}

Map_Cell_Set readMapCellSet(const nlohmann::json& record, const std::string& where) {
    if (!record.is_object()) mapjson::fail(where, "not a cell set record");
    Map_Cell_Set set;
    set.Count = mapjson::whole(record, "Count", where);
    // Count is not compared with the number of keys in Group.
    if (set.Count < 0) mapjson::fail(where, "Count is below 0");
    set.Group = readCellKeySet(mapjson::field(record, "Group", where), where);
    return set;
}

}  // namespace client
