// Long routes along the waypoint lines: the stops chosen, the way through trunk and branches
// on the shipped maps (1004: a trunk and branches, slot 5 empty, a repeated waypoint; 2025:
// its one line in slot 2; 1001 and 1003: no lines), and what broken or malformed lines and a
// head that falls short do.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "client/mapgrid/MapHeader.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/AStar.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/Routes.h"

using namespace client;

namespace {

// The stops of a text "x,y x,y ...".
WayStack stops(const std::string& text) {
    WayStack cells;
    std::istringstream in(text);
    int64_t x = 0, y = 0;
    char comma = 0;
    while (in >> x >> comma >> y) cells.push_back({x, y});
    return cells;
}

// The cells walked through the stops, the first stop left out.
WayStack through(const WayStack& stops) {
    WayStack cells;
    for (size_t i = 1; i < stops.size(); ++i) {
        const WayStack segment = walkSegment(stops[i - 1], stops[i]);
        cells.insert(cells.end(), segment.begin(), segment.end());
    }
    return cells;
}
WayStack through(const std::string& text) { return through(stops(text)); }

// A stack as the router lays it out with legs of one step: the goal (unless it is the goal
// stop), the line cells backward, the start stop (unless the walker stands on it).
WayStack expectedStack(MapCell walker, MapCell goal, const WayStack& line, MapCell startStop,
                       MapCell goalStop) {
    WayStack stack;
    if (!(goal == goalStop)) stack.push_back(goal);
    stack.insert(stack.end(), line.rbegin(), line.rend());
    if (!(walker == startStop)) stack.push_back(startStop);
    return stack;
}

// A leg of one step straight onto its end: what a free window search would end on.
const LegSearch kOneStep = [](MapCell from, MapCell to) {
    return from == to ? WayStack{} : WayStack{to};
};

class ShippedRoutesTest : public testsupport::MapTablesFixture {
protected:
    const Map_Way_Data& way(int mapId) {
        EXPECT_TRUE(Map_LoadMapInfo(mapId));
        return *Map_Way_System().find(mapId);
    }
    static int64_t width(int mapId) {
        EXPECT_TRUE(Map_LoadMapInfo(mapId));
        return Map_Info_System().find(mapId)->Width;
    }
};

struct ShippedCase {
    const char* name;
    MapCell walker, goal;
    std::string stops;  // the stops walked, start stop first
};

// Stretches of 1004's trunk.
const std::string kTrunkTo30 = "10,40 14,40 18,38 22,36 26,34 30,34 ";
const std::string kTrunk30To50 = "34,34 38,34 42,36 46,38 50,40 ";

TEST_F(ShippedRoutesTest, Map1004RunsAlongTrunkAndBranches) {
    const Map_Way_Data& w = way(1004);
    const ShippedCase cases[] = {
        {"along the trunk", {10, 41}, {50, 41}, kTrunkTo30 + kTrunk30To50},
        {"from the trunk into a dead-end branch, to its repeated last stop",
         {10, 40},
         {34, 14},
         kTrunkTo30 + "30,30 31,26 32,22 33,18 34,14"},
        {"into a branch joined at both ends, through the end with fewer cells",
         {10, 40},
         {62, 55},
         kTrunkTo30 + kTrunk30To50 + "54,40 55,44 56,48 58,52 62,54"},
        {"out of a branch by the end nearer the goal",
         {66, 52},
         {90, 41},
         "66,52 68,48 69,45 70,42 74,44 78,44 82,44 86,42 90,40"},
        {"from one branch over the trunk into another, past the empty slot 5",
         {24, 68},
         {100, 24},
         "24,68 22,64 20,60 18,56 16,52 15,48 14,44 14,40 18,38 22,36 26,34 30,34 " + kTrunk30To50 +
             "54,40 58,40 62,40 66,40 70,42 74,44 78,44 82,44 86,42 90,40 94,40 98,40 99,36 "
             "100,32 100,28 100,24"},
    };
    for (const ShippedCase& c : cases) {
        const WayStack walked = stops(c.stops);
        EXPECT_EQ(planLongRoute(w, width(1004), c.walker, c.goal, kOneStep),
                  expectedStack(c.walker, c.goal, through(walked), walked.front(), walked.back()))
            << c.name;
    }
}

TEST_F(ShippedRoutesTest, Map2025WalksItsOneLineInSlot2) {
    const WayStack stack = planLongRoute(way(2025), width(2025), {20, 5}, {20, 54}, kOneStep);
    const WayStack line = through(
        "20,4 22,8 24,12 24,16 22,20 18,24 16,28 16,32 18,36 22,40 24,44 22,48 "
        "20,52 20,55");
    EXPECT_EQ(stack, expectedStack({20, 5}, {20, 54}, line, {20, 4}, {20, 55}));
}

TEST_F(ShippedRoutesTest, TheWindowAloneWhereTheLinesDoNotHelp) {
    const LegSearch marked = [](MapCell from, MapCell to) { return WayStack{to, from, {-9, -9}}; };
    struct Case {
        int map;
        MapCell walker, goal;
    } cases[] = {
        {1001, {3, 8}, {20, 8}},     // no lines
        {1003, {5, 10}, {50, 12}},   // no lines
        {1004, {10, 41}, {12, 41}},  // both nearest the same stop
        {1004, {60, 60}, {62, 62}},  // the nearest stop farther than the goal
    };
    for (const Case& c : cases) {
        EXPECT_EQ(planLongRoute(way(c.map), width(c.map), c.walker, c.goal, marked),
                  marked(c.walker, c.goal))
            << "map " << c.map;
    }
}

TEST_F(ShippedRoutesTest, TheActorsRouteOn1004StepsOnWalkableNeighbours) {
    ASSERT_TRUE(Map_LoadMapInfo(1004));
    GameScene_SetNowMapID(1004);
    Actor_Data role;
    role.LogicPos->x = 24;
    role.LogicPos->y = 67;
    Player_AddPlayer(playerActorKey(3), role, true);
    Map_Find_My_Way_BUS(playerActorKey(3), 100, 25);
    const WayStack& stack = Player_AStar(playerActorKey(3));
    ASSERT_GT(stack.size(), 80u);
    EXPECT_EQ(stack.front(), (MapCell{100, 25}));
    MapCell at{24, 67};
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        EXPECT_LE(std::llabs(it->x - at.x), 1);
        EXPECT_LE(std::llabs(it->y - at.y), 1);
        EXPECT_FALSE(at == *it) << "a cell repeated at " << it->x << "," << it->y;
        EXPECT_TRUE(Map_IsAbleMove(static_cast<int>(it->x), static_cast<int>(it->y)));
        at = *it;
    }
}

// Lines of a made-up map of width 40, one text of stops a slot.
Map_Way_Data madeUpLines(const std::vector<std::string>& slots) {
    Map_Way_Data w;
    w.LeaderCounts.emplace();
    w.LeaderCounts->fill(0);
    for (size_t k = 0; k < slots.size(); ++k) {
        const WayStack line = stops(slots[k]);
        for (const MapCell& c : line) w.Leader.push_back(c.x + c.y * 40);
        (*w.LeaderCounts)[k] = static_cast<int64_t>(line.size());
    }
    return w;
}

// A trunk along row 5 with stops every 4 cells from x = 2 to 30, and a branch from (10, 5)
// down to row 9 and back up to the trunk at (26, 5).
Map_Way_Data ringWay() {
    return madeUpLines({"2,5 6,5 10,5 14,5 18,5 22,5 26,5 30,5", "10,5 10,9 18,9 26,9 26,5"});
}

TEST(MendedRoutes, EqualWaysIntoABranchTakeItsFarEnd) {
    // A symmetric branch: (6, 5) down to row 9 and back up at (14, 5); from (10, 5) both ways
    // to (10, 9) have 12 cells.
    const Map_Way_Data w = madeUpLines({"2,5 6,5 10,5 14,5 18,5", "6,5 6,9 10,9 14,9 14,5"});
    EXPECT_EQ(planLongRoute(w, 40, {10, 5}, {10, 10}, kOneStep),
              expectedStack({10, 5}, {10, 10}, through("10,5 14,5 14,9 10,9"), {10, 5}, {10, 9}));
}

TEST(MendedRoutes, ABrokenLineStopsAtTheBreakAndABrokenWayNeverWins) {
    Map_Way_Data w = ringWay();
    const MapCell walker{30, 5}, goal{18, 10};
    const WayStack whole = planLongRoute(w, 40, walker, goal, kOneStep);
    EXPECT_EQ(whole, expectedStack(walker, goal, through("30,5 26,5 26,9 18,9"), {30, 5}, {18, 9}))
        << "the far end is the short way";

    // Cut the short way: the long way through the branch's first end is taken, tail and all.
    w.Group.insert(22 + 9 * 40);
    EXPECT_EQ(planLongRoute(w, 40, walker, goal, kOneStep),
              expectedStack(walker, goal, through("30,5 26,5 22,5 18,5 14,5 10,5 10,9 18,9"),
                            {30, 5}, {18, 9}));

    // Along the trunk, cut between (22, 5) and (18, 5): the walk ends at the stop before the
    // break, without the tail.
    w.Group.insert(20 + 5 * 40);
    EXPECT_EQ(planLongRoute(w, 40, walker, {2, 6}, kOneStep),
              (WayStack{{22, 5}, {23, 5}, {24, 5}, {25, 5}, {26, 5}, {27, 5}, {28, 5}, {29, 5}}));
}

TEST(MendedRoutes, AHeadThatFallsShortIsWalkedAlone) {
    const Map_Way_Data w = ringWay();
    // The search toward the start stop (2, 5) ends short of it, at (2, 6).
    const LegSearch shortHead = [](MapCell from, MapCell to) {
        if (to == MapCell{2, 5}) return WayStack{{2, 6}, {2, 7}};
        return kOneStep(from, to);
    };
    EXPECT_EQ(planLongRoute(w, 40, {2, 8}, {30, 6}, shortHead), (WayStack{{2, 6}, {2, 7}}));
    // No step toward the stop while the walker stands elsewhere: nothing to walk.
    const LegSearch noHead = [](MapCell from, MapCell to) {
        if (to == MapCell{2, 5}) return WayStack{};
        return kOneStep(from, to);
    };
    EXPECT_TRUE(planLongRoute(w, 40, {2, 8}, {30, 6}, noHead).empty());
}

TEST(MendedRoutes, MalformedLinesFallBackToTheWindow) {
    const LegSearch marked = [](MapCell from, MapCell to) { return WayStack{to, from, {-9, -9}}; };
    // Line 1 empty while lines 2 and 3 are not; a branch that does not start on the trunk.
    for (const Map_Way_Data& w : {madeUpLines({"", "2,5 10,5", "10,9 30,9"}),
                                  madeUpLines({"2,5 10,5 20,5", "11,9 30,9"})}) {
        EXPECT_EQ(planLongRoute(w, 40, {2, 6}, {30, 10}, marked), marked({2, 6}, {30, 10}));
    }
}

}  // namespace
