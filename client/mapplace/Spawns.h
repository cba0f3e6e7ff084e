// The monster spawn list of a map file name, module res/map/<file name>_Monster: the
// templates placed on the map and their cells. It describes the map and places nothing (the
// server's monsters come with its messages): map initialisation keeps the map's distinct
// templates for the next texture purge, and the region map of maps 2301 to 2350 marks bosses
// and elites at their cells.
//
//     { "Count": 2, "Group": [ { "ID": 40001, "LogicX": 30, "LogicY": 41 },
//                              { "ID": 40001, "LogicX": 32, "LogicY": 41 } ] }
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "client/mapgrid/MapTableSet.h"

namespace client {

struct Map_Monster_Spawn {
    // A template id, key of wx2_mydb_monster_tbl.
    int64_t ID = 0;
    int64_t LogicX = 0;
    int64_t LogicY = 0;
};

struct Map_Monster_Data {
    int64_t Count = 0;
    std::vector<Map_Monster_Spawn> Group;

    // The entries that readers of "entries 1 to Count" visit: Count of them, or all there are
    // when Count says more.
    size_t visitCount() const { return mapListVisitCount(Count, Group.size()); }
};

MapTableContainer<Map_Monster_Data>& Map_Monster_System();

// Reads a spawn list. Throws engine::ScriptError naming `where` and the entry when a field is
// missing or not a whole number, an ID is not positive or Count is below 0. A Count above the
// number of entries is kept, with one log line.
Map_Monster_Data readMapMonster(const nlohmann::json& record, const std::string& where);

// The distinct template ids of entries 1 to Count, in the order of their first entry.
std::vector<int64_t> Map_SpawnTemplates(const Map_Monster_Data& spawns);

}  // namespace client
