// The walkability grid and waypoint lines of a map file name, module res/map/<file name>_Way:
//
//     { "Count": 361, "Group": { "0": 1, "1": 1, ... },
//       "Leader": [3442, 3445, ...], "LeaderCounts": [17, 5, 0, 0, 0, 0, 0, 0] }
//
// Group holds the key x + y × Width of every blocked cell (any value means blocked; keys off the
// map rectangle are kept and answered like the others). It is the one map table the client
// edits at run time; an edit touches Group only, so Count keeps its shipped value.
//
// Leader lays the waypoints of up to eight lines end to end, LeaderCounts[k − 1] being the
// number of waypoints of line k. Line 1 is the trunk; every other non-empty line is a branch
// whose first waypoint is a line-1 cell (its last may be one too). A table with one line may
// put it in any slot.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "client/mapgrid/CellKeySet.h"
#include "client/mapgrid/MapTableSet.h"

namespace client {

inline constexpr size_t kWaypointLines = 8;

struct MapCell {
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const MapCell&) const = default;
};

// x + y × width, in 64-bit arithmetic: no overflow for int cells and any width a header may
// have (at most kMaxMapSideLimit).
inline int64_t mapCellIndex(int64_t x, int64_t y, int64_t width) { return x + y * width; }
// The cell of an index: y = floor(index / width), x = index − y × width.
MapCell mapCellOfIndex(int64_t index, int64_t width);

struct Map_Way_Data {
    // The size of the shipped blocked set; nothing reads it and edits leave it.
    int64_t Count = 0;
    CellKeySet Group;
    std::vector<int64_t> Leader;
    // Absent: every waypoint lies on line 1.
    std::optional<std::array<int64_t, kWaypointLines>> LeaderCounts;

    bool blocked(int64_t x, int64_t y, int64_t width) const noexcept {
        return Group.contains(mapCellIndex(x, y, width));
    }
    // Block (store the key) or free (remove it); nothing else changes.
    void setAble(int64_t x, int64_t y, int64_t width, bool able);
};

MapTableContainer<Map_Way_Data>& Map_Way_System();

// Reads a walkability table. A Group that is not an object of whole-number keys, or a Count
// that is not a whole number from 0, throws engine::ScriptError naming `where`. Lines that
// break the rules above (see waypointLinesProblem) are dropped with a log line: the table keeps
// its grid and no lines.
Map_Way_Data readMapWay(const nlohmann::json& record, const std::string& where);

// The positions (0-based, into Leader) of one line.
struct WaypointLine {
    size_t first = 0;
    size_t count = 0;
};
// The eight lines as LeaderCounts lays them; without LeaderCounts, all of Leader is line 1.
// A slot that reaches past Leader is cut at its end.
std::array<WaypointLine, kWaypointLines> waypointLines(const Map_Way_Data& way);
// Empty when the lines can be walked: LeaderCounts' slots are 0 or more and add up to at most
// the length of Leader; with two or more non-empty lines line 1 is one of them, and every branch
// starts on a line-1 cell. Otherwise what is wrong.
std::string waypointLinesProblem(const Map_Way_Data& way);

// The cells of the walk from one waypoint to the next: diagonal steps while both axes differ,
// then straight ones, `from` left out and `to` last; nothing when they are the same cell.
std::vector<MapCell> walkSegment(MapCell from, MapCell to);

}  // namespace client
