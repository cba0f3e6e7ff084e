/*
 * Reads walkability tables, splits their waypoint list into lines, and steps cell by cell between
 * two cells. The two halves of a table fail differently: a bad Count or Group throws out of
 * readMapWay, while bad lines are caught there and cost only the lines. waypointLinesProblem
 * checks the slots and their sum, then takes the positions from waypointLines, so the check and
 * the readers of lines agree on where each line starts.
 */
#include "client/mapgrid/WalkGrid.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "client/frame/JsonRows.h"
#include "engine/core/Log.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "map";

std::vector<int64_t> readIndices(const json& list, const char* name, const std::string& where) {
    if (!list.is_array()) mapjson::fail(where, std::string(name) + " is not a list");
    std::vector<int64_t> out;
    out.reserve(list.size());
    for (const json& value : list) {
        int64_t n = 0;
        if (!jsonrows::wholeNumber(value, n)) {
            mapjson::fail(where,
                          std::string(name) + " holds " + value.dump() + ", not a whole number");
        }
        out.push_back(n);
    }
    return out;
}

int64_t sign(int64_t v) { return (v > 0) - (v < 0); }

}  // namespace

MapCell mapCellOfIndex(int64_t index, int64_t width) {
    int64_t y = index / width;
    // Division rounds toward zero, so a negative index with a remainder needs y one lower to reach
    // the floor: index -1 at width 114 gives 0, then y = -1 and x = 113. The width must not be 0.
    if (index % width != 0 && (index < 0) != (width < 0)) --y;
    return {index - y * width, y};
}

void Map_Way_Data::setAble(int64_t x, int64_t y, int64_t width, bool able) {
    // The key alone identifies the cell, and x is not checked against the row: at width 114, (114,
    // 0) and (0, 1) both give key 114. The width must be the header's, or the edit lands on
    // another cell.
    const int64_t key = mapCellIndex(x, y, width);
    if (able) {
        Group.erase(key);
    } else {
        Group.insert(key);
    }
}

MapTableContainer<Map_Way_Data>& Map_Way_System() {
    static MapTableContainer<Map_Way_Data> container;
    return container;
}

Map_Way_Data readMapWay(const json& record, const std::string& where) {
    if (!record.is_object()) mapjson::fail(where, "not a walkability record");
    Map_Way_Data way;
    way.Count = mapjson::whole(record, "Count", where);
    if (way.Count < 0) mapjson::fail(where, "Count is below 0");
    way.Group = readCellKeySet(mapjson::field(record, "Group", where), where);

    // The lines: a table whose lines do not read loses them and keeps its grid.
    try {
        // operator[] on a const JSON object must not be given an absent key, so contains() guards
        // each lookup. Without Leader the list stays empty.
        if (record.contains("Leader")) way.Leader = readIndices(record["Leader"], "Leader", where);
        if (record.contains("LeaderCounts")) {
            const std::vector<int64_t> slots =
                readIndices(record["LeaderCounts"], "LeaderCounts", where);
            // The copy below has no bound of its own and writes into an array of eight, so the
            // length must match first.
            if (slots.size() != kWaypointLines) {
                mapjson::fail(where,
                              "LeaderCounts has " + std::to_string(slots.size()) + " slots, not 8");
            }
            way.LeaderCounts.emplace();
            std::copy(slots.begin(), slots.end(), way.LeaderCounts->begin());
        }
        if (std::string problem = waypointLinesProblem(way); !problem.empty()) {
            mapjson::fail(where, problem);
        }
    } catch (const std::exception& e) {
        engine::logWarn(kTag, e.what(), "; the map keeps its grid and has no waypoint lines");
        // Leader may already be filled when a later step throws. The slots become eight zeros
        // instead of staying absent, so waypointLines gives eight empty lines.
        way.Leader.clear();
        way.LeaderCounts.emplace();
        way.LeaderCounts->fill(0);
    }
    return way;
}

std::array<WaypointLine, kWaypointLines> waypointLines(const Map_Way_Data& way) {
    std::array<WaypointLine, kWaypointLines> lines{};
    if (!way.LeaderCounts) {
        lines[0].count = way.Leader.size();
        return lines;
    }
    size_t at = 0;
    for (size_t k = 0; k < kWaypointLines; ++k) {
        const int64_t slot = (*way.LeaderCounts)[k];
        // The position never passes the end of Leader, because each count is capped by what is
        // left, so this unsigned subtraction cannot wrap.
        const size_t left = way.Leader.size() - at;
        const size_t count = slot <= 0 ? 0 : std::min(static_cast<size_t>(slot), left);
        lines[k] = {at, count};
        at += count;
    }
    return lines;
}

std::string waypointLinesProblem(const Map_Way_Data& way) {
    if (!way.LeaderCounts) return {};
    int64_t total = 0;
    for (int64_t slot : *way.LeaderCounts) {
        if (slot < 0) return "a LeaderCounts slot is below 0";
        total += slot;
    }
    // A smaller total is accepted; the waypoints past it belong to no line.
    if (total > static_cast<int64_t>(way.Leader.size())) {
        return "LeaderCounts names " + std::to_string(total) + " waypoints, Leader holds " +
               std::to_string(way.Leader.size());
    }
    const auto lines = waypointLines(way);
    size_t used = 0;
    for (const WaypointLine& line : lines) used += line.count > 0;
    if (used < 2) return {};
    if (lines[0].count == 0) return "line 1 is empty while other lines exist";
    const auto trunkBegin = way.Leader.begin() + static_cast<std::ptrdiff_t>(lines[0].first);
    const auto trunkEnd = trunkBegin + static_cast<std::ptrdiff_t>(lines[0].count);
    for (size_t k = 1; k < kWaypointLines; ++k) {
        if (lines[k].count == 0) continue;
        const int64_t head = way.Leader[lines[k].first];
        if (std::find(trunkBegin, trunkEnd, head) == trunkEnd) {
            return "line " + std::to_string(k + 1) + " starts on cell index " +
                   std::to_string(head) + ", which is not on line 1";
        }
    }
    return {};
}

std::vector<MapCell> walkSegment(MapCell from, MapCell to) {
    std::vector<MapCell> cells;
    MapCell at = from;
    while (!(at == to)) {
        // Each axis moves at most one cell and rests once it matches, so the loop ends after the
        // larger of the two distances: (0, 0) to (3, 1) gives (1, 1), (2, 1), (3, 1).
        at.x += sign(to.x - at.x);
        at.y += sign(to.y - at.y);
        cells.push_back(at);
    }
    return cells;
}

}  // namespace client
