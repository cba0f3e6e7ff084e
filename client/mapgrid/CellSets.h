// The two cell sets of a map file name: the half-transparent cells, where the main role is
// drawn at half opacity (module res/map/<file name>_Trans), and the safe cells, where players
// cannot attack each other (res/map/<file name>_Safe). Both are a Map_Cell_Set:
//
//     { "Count": 2, "Group": { "1958": 1, "1959": 1 } }
//
// Group holds the index x + y × Width of every member. Count only describes the record.
#pragma once

#include <cmath>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "client/mapgrid/CellKeySet.h"
#include "client/mapgrid/MapTableSet.h"

namespace client {

struct Map_Cell_Set {
    int64_t Count = 0;
    CellKeySet Group;

    // Whether the cell at `index` is a member, in one lookup. An index that is not a whole
    // number (an actor between rows), is negative or lies at cellCount (Width × Height) or
    // beyond finds nothing.
    bool has(double index, int64_t cellCount) const noexcept {
        if (!(index >= 0) || index >= static_cast<double>(cellCount) ||
            index != std::floor(index)) {
            return false;
        }
        return Group.contains(static_cast<int64_t>(index));
    }
};

MapTableContainer<Map_Cell_Set>& Map_Trans_System();
MapTableContainer<Map_Cell_Set>& Map_Safe_System();

// Reads a cell set. Throws engine::ScriptError naming `where` when Count is not a whole number
// from 0 or Group is not an object of whole-number keys.
Map_Cell_Set readMapCellSet(const nlohmann::json& record, const std::string& where);

}  // namespace client
