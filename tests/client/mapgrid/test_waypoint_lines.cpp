// The waypoint lines: how Leader and LeaderCounts lay out the lines, the walk between two
// waypoints in either direction, and the tables whose lines break the rules, which keep their
// grid and lose their lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/mapgrid/WalkGrid.h"
#include "client/support/MapTablesFixture.h"

using namespace client;

namespace {

class WaypointLineTest : public testsupport::MapTablesFixture {};

TEST_F(WaypointLineTest, TheWalkBetweenTwoWaypointsGoesDiagonallyFirst) {
    EXPECT_EQ(walkSegment({10, 10}, {13, 15}),
              (std::vector<MapCell>{{11, 11}, {12, 12}, {13, 13}, {13, 14}, {13, 15}}));
    EXPECT_EQ(walkSegment({13, 15}, {10, 10}),
              (std::vector<MapCell>{{12, 14}, {11, 13}, {10, 12}, {10, 11}, {10, 10}}));
    EXPECT_TRUE(walkSegment({4, 4}, {4, 4}).empty()) << "a repeated waypoint adds no cell";
}

TEST_F(WaypointLineTest, TheSlotsLayTheLinesEndToEnd) {
    const std::string path = mapModulePath(1004, MapTable::Way);
    const Map_Way_Data way = readMapWay(readMapModule(path), path);
    const auto lines = waypointLines(way);
    // The novice field leaves slot 5 empty between used slots.
    EXPECT_EQ(lines[4].count, 0u);
    EXPECT_GT(lines[3].count, 0u);
    EXPECT_GT(lines[5].count, 0u);
    EXPECT_EQ(lines[5].first, lines[3].first + lines[3].count);
    EXPECT_EQ(lines[6].first + lines[6].count, way.Leader.size());

    Map_Way_Data noSlots;
    noSlots.Leader = {1, 2, 3};
    EXPECT_EQ(waypointLines(noSlots)[0].count, 3u) << "without LeaderCounts all is line 1";
}

TEST_F(WaypointLineTest, LinesThatBreakTheRulesAreDroppedAndTheGridStays) {
    // Cells are indices of a 10-wide map: 11 is (1, 1), 12 is (2, 1), ...
    const struct {
        const char* lines;
        bool kept;
        const char* why;
    } cases[] = {
        {R"("Leader": [11, 12, 13], "LeaderCounts": [3, 0, 0, 0, 0, 0, 0, 0])", true, ""},
        {R"("Leader": [11, 12, 13], "LeaderCounts": [0, 3, 0, 0, 0, 0, 0, 0])", true, ""},
        {R"("Leader": [11, 12, 12, 22], "LeaderCounts": [2, 0, 2, 0, 0, 0, 0, 0])", true, ""},
        // The slots may add up to less: the positions past them are the planner's fault path.
        {R"("Leader": [11, 12, 13], "LeaderCounts": [2, 0, 0, 0, 0, 0, 0, 0])", true, ""},
        {R"("Leader": [11, 12, 13, 14], "LeaderCounts": [0, 2, 2, 0, 0, 0, 0, 0])", false,
         "line 1 is empty while other lines exist"},
        {R"("Leader": [11, 12, 31, 32], "LeaderCounts": [2, 2, 0, 0, 0, 0, 0, 0])", false,
         "line 2 starts on cell index 31, which is not on line 1"},
        {R"("Leader": [11, 12], "LeaderCounts": [3, 0, 0, 0, 0, 0, 0, 0])", false,
         "LeaderCounts names 3 waypoints, Leader holds 2"},
        {R"("Leader": [11, 12], "LeaderCounts": [2, 0, 0, 0, 0, 0, 0])", false,
         "LeaderCounts has 7 slots, not 8"},
        {R"("Leader": [11, 12], "LeaderCounts": [3, -1, 0, 0, 0, 0, 0, 0])", false,
         "a LeaderCounts slot is below 0"},
        {R"("Leader": [11, "12"], "LeaderCounts": [2, 0, 0, 0, 0, 0, 0, 0])", false,
         "Leader holds \"12\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        log.clear();
        const Map_Way_Data way =
            readMapWay(nlohmann::json::parse(std::string(R"({"Count": 1, "Group": {"0": 1}, )") +
                                             c.lines + "}"),
                       "w.json");
        EXPECT_TRUE(way.Group.contains(0));
        if (c.kept) {
            EXPECT_FALSE(way.Leader.empty());
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        EXPECT_TRUE(way.Leader.empty());
        EXPECT_EQ(way.LeaderCounts, (std::array<int64_t, 8>{}));
        EXPECT_EQ(log.count(std::string("w.json: ") + c.why), 1)
            << testing::PrintToString(log.lines());
    }
}

}  // namespace
