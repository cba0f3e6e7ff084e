// The bounded window search: its choices on small drawn windows (ties, the ring, the budget,
// the midpoint fallback), the same choices as a plain ordered open list on many random
// windows, and the map window around an actor (cells off the map, NPCs).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "client/mapgrid/MapHeader.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/AStar.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/WalkPlan.h"
#include "client/world/Movement.h"

using namespace client;

namespace {

using Path = std::vector<WindowCell>;

// The search as a plain ordered list: scanned in full for the least F (the last of equal F
// wins), a node re-parented in place, membership by scanning.
Path referenceFind(const WindowGrid& grid, WindowCell start, WindowCell goal) {
    // `g` is the cost from the start, `h` the estimate to the goal. `parent` is an index into
    // `all`, -1 for the start; an index stays valid when `all` grows, where a pointer would not.
    struct N {
        WindowCell c;
        int g, h;
        int parent;
    };
    const int64_t side = grid.side();
    // Each pass is a whole new search toward the current goal, with empty lists and a fresh
    // budget. A failed pass moves the goal to the midpoint and tries again.
    for (;;) {
        std::vector<N> all;
        std::vector<int> open, closed;
        // Counts 10 for each row and column apart. A diagonal step costs 14 but lowers this by 20,
        // so the estimate can exceed the real cost and the path found need not be the cheapest.
        // The tie and order rules below therefore decide the result.
        auto est = [&](WindowCell c) {
            return 10 * static_cast<int>(std::llabs(c.x - goal.x) + std::llabs(c.y - goal.y));
        };
        all.push_back({start, 0, est(start), -1});
        open.push_back(0);
        int budget = 500;
        bool failed = false;
        while (!open.empty()) {
            // The budget allows 500 nodes to be taken; the 501st fails the pass. A blocked goal
            // fails at the first node, and a goal outside the window counts as blocked too.
            if (--budget < 0 || grid.value(goal.x, goal.y) != 0) {
                failed = true;
                break;
            }
            size_t best = 0;
            for (size_t i = 0; i < open.size(); ++i) {
                const N& a = all[open[i]];
                const N& b = all[open[best]];
                // `<=` lets the last of equal nodes win; `<` would take the first and change the
                // paths.
                if (a.g + a.h <= b.g + b.h) best = i;
            }
            const int cur = open[best];
            // Erasing keeps the order of the remaining nodes, on which the tie rule rests.
            // Swapping with the back would break it.
            open.erase(open.begin() + static_cast<long>(best));
            closed.push_back(cur);
            // The goal is tested when it is taken from the list, not when it is added. The path is
            // read back through the parents, so it runs from goal to start.
            if (all[cur].c == goal) {
                Path path;
                for (int at = cur; at >= 0; at = all[at].parent) path.push_back(all[at].c);
                return path;
            }
            // The order of the neighbours is part of the behaviour: it sets the order in the open
            // list, and with it which of two equal nodes is later.
            const int offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
            for (const auto& o : offsets) {
                const WindowCell n{all[cur].c.x + o[0], all[cur].c.y + o[1]};
                // Cells count from 1, so the outermost ring is 1 and `side`. In a window of 5 the
                // search enters 2 to 4 and never reaches a goal at x = 5.
                if (n.x < 2 || n.y < 2 || n.x > side - 1 || n.y > side - 1) continue;
                if (grid.value(n.x, n.y) != 0) continue;
                // A diagonal costs 14 whatever stands beside it; the two cells at its corner are
                // not looked at.
                const int g = all[cur].g + (o[0] == 0 || o[1] == 0 ? 10 : 14);
                auto find = [&](const std::vector<int>& list) {
                    return std::find_if(list.begin(), list.end(),
                                        [&](int i) { return all[i].c == n; });
                };
                // An open node changes its parent for a strictly lower cost and keeps its place in
                // the list; at equal cost the first parent stays. A closed node is never opened
                // again.
                if (auto it = find(open); it != open.end()) {
                    if (all[*it].g > g) {
                        all[*it].g = g;
                        all[*it].parent = cur;
                    }
                } else if (find(closed) == closed.end()) {
                    all.push_back({n, g, est(n), cur});
                    open.push_back(static_cast<int>(all.size()) - 1);
                }
            }
        }
        // The open list ran empty with budget left: the goal is free but walled off, and that
        // gives no fallback.
        if (!failed) return {};
        // Rounds down on both axes, also when the goal lies to the west: from 3 to 2 the midpoint
        // is 2.5, so 2, while from 3 to 4 it is 3.5, so 3, the start itself.
        const WindowCell mid{static_cast<int64_t>(std::floor(start.x + (goal.x - start.x) / 2.0)),
                             static_cast<int64_t>(std::floor(start.y + (goal.y - start.y) / 2.0))};
        if (mid == start) return {};
        // The product is 0 whenever the midpoint shares a row or column with the start, so a
        // blocked midpoint there gives up at any distance. It also ends the case where the
        // midpoint is the goal again, as from 3 to 2, which would otherwise loop forever. A
        // blocked (33, 33) seen from (23, 23) gives 100 and is halved further.
        if (std::llabs((start.x - mid.x) * (start.y - mid.y)) <= 1 &&
            grid.value(mid.x, mid.y) != 0) {
            return {};
        }
        goal = mid;
    }
}

// An open S × S window with the cells drawn in `walls` blocked.
std::vector<std::string> openWindow(int side) {
    // '.' is free and '#' blocked. The strings count from 0 and the cells from 1, so cell (x, y)
    // is rows[y - 1][x - 1].
    return std::vector<std::string>(static_cast<size_t>(side), std::string(side, '.'));
}

// `expected` runs from the goal, or the fallback cell, back to the start; empty means no path.
struct FindCase {
    const char* name;
    std::vector<std::string> rows;
    WindowCell start, goal;
    Path expected;
};

TEST(AStarFind, ChoosesAsTheSearchIsStated) {
    // The side of the wall with the start has over 1300 cells to enter, so the budget of 500 runs
    // out before the open list does. In a smaller window the list would run empty first and there
    // would be no fallback.
    std::vector<std::string> trap = openWindow(45);
    // A wall across row 33: the goal below is out of reach within the budget, the midpoint
    // (33, 33) lies on the wall, and the next halving, (28, 28), is open.
    for (int x = 1; x < 44; ++x) trap[32][x] = '#';
    // In the third case the first steps (3, 2) and (3, 4) both cost 14 with an estimate of 20, so
    // F is 34 for each. (3, 4) comes later in the neighbour order and is taken.
    const FindCase cases[] = {
        {"the goal is the start", openWindow(7), {4, 4}, {4, 4}, {{4, 4}}},
        {"a diagonal between two blocked cells is stepped",
         {".......", ".......", "...#...", "..#....", ".......", ".......", "......."},
         {3, 3},
         {4, 4},
         {{4, 4}, {3, 3}}},
        {"of two open nodes of equal F the later one is taken",
         {".....", ".....", "..#..", ".....", "....."},
         {2, 3},
         {4, 3},
         {{4, 3}, {3, 4}, {2, 3}}},
        {"around a blocked centre, the later of two equal first steps",
         {"#####", "#...#", "#.#.#", "#...#", "#####"},
         {2, 2},
         {4, 4},
         {{4, 4}, {3, 4}, {2, 3}, {2, 2}}},
        {"the ring is never entered, even to reach a free goal", openWindow(5), {3, 3}, {5, 3}, {}},
        {"a walled-in start with a free goal outside: nothing, no fallback",
         {".......", ".###...", ".#.#...", ".###...", ".......", ".......", "......."},
         {3, 3},
         {6, 6},
         {}},
        {"a blocked goal 6 east falls back to the free cell 3 east",
         {"...........", "...........", "...........", "........#..", "...........", "...........",
          "...........", "...........", "...........", "...........", "..........."},
         {3, 4},
         {9, 4},
         {{6, 4}, {5, 4}, {4, 4}, {3, 4}}},
        {"a blocked goal 1 east: the midpoint is the start",
         {".....", ".....", "...#.", ".....", "....."},
         {3, 3},
         {4, 3},
         {}},
        {"a blocked goal 1 west: the midpoint is that blocked neighbour",
         {".....", ".....", ".#...", ".....", "....."},
         {3, 3},
         {2, 3},
         {}},
        {"a goal outside the window falls back inside it",
         openWindow(9),
         {5, 5},
         {5, 12},
         {{5, 8}, {5, 7}, {5, 6}, {5, 5}}},
        {"an exhausted budget falls back, halving past a blocked midpoint",
         trap,
         {23, 23},
         {43, 43},
         {{28, 28}, {27, 27}, {26, 26}, {25, 25}, {24, 24}, {23, 23}}},
    };
    for (const FindCase& c : cases) {
        const WindowGrid grid = WindowGrid::fromRows(c.rows);
        EXPECT_EQ(A_Star_Find(grid, c.start, c.goal), c.expected) << c.name;
        // The reference has to pass the drawn cases as well, since the random test below uses it
        // as the measure.
        EXPECT_EQ(referenceFind(grid, c.start, c.goal), c.expected) << c.name << " (reference)";
    }
}

TEST(AStarFind, MakesTheChoicesOfAPlainOrderedOpenList) {
    // The seed is fixed and the numbers are used without a distribution, so the windows are the
    // same on every run and a failure can be repeated.
    std::mt19937 random(18);
    int found = 0, fellBack = 0;
    for (int round = 0; round < 300; ++round) {
        // The side stays odd, so that the window has a middle cell.
        const int side = 15 + 2 * static_cast<int>(random() % 16);  // 15 to 45
        std::vector<std::string> rows = openWindow(side);
        const int density = static_cast<int>(random() % 45);
        for (auto& row : rows) {
            for (char& c : row) c = static_cast<int>(random() % 100) < density ? '#' : '.';
        }
        // The middle cell counted from 1: a side of 15 gives 8.
        const int64_t half = (side + 1) / 2;
        const WindowCell start{half, half};
        // The random fill may have blocked the start, so it is opened again.
        rows[static_cast<size_t>(half - 1)][static_cast<size_t>(half - 1)] = '.';
        // Ranges from 3 to side - 3, so inside the ring. The goal is not cleared and may be
        // blocked, which is what brings up fallbacks.
        const WindowCell goal{3 + static_cast<int64_t>(random() % (side - 5)),
                              3 + static_cast<int64_t>(random() % (side - 5))};
        const WindowGrid grid = WindowGrid::fromRows(rows);
        const Path got = A_Star_Find(grid, start, goal);
        ASSERT_EQ(got, referenceFind(grid, start, goal))
            << "window " << side << ", density " << density << ", goal " << goal.x << "," << goal.y;
        // A path that begins at the goal came from a whole search, any other from a fallback.
        // Empty results count for neither.
        if (!got.empty()) ++(got.front() == goal ? found : fellBack);
    }
    // The cases cover both whole searches and fallbacks.
    EXPECT_GT(found, 30);
    EXPECT_GT(fellBack, 10);
}

class MapWindowTest : public testsupport::MapTablesFixture {
protected:
    const ActorKey role = playerActorKey(7);
    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
    // LogicPos holds cells, not world pixels.
    void onMap(int mapId, int x, int y) {
        ASSERT_TRUE(Map_LoadMapInfo(mapId));
        GameScene_SetNowMapID(mapId);
        Actor_Data data;
        data.LogicPos->x = x;
        data.LogicPos->y = y;
        Player_AddPlayer(role, data, true);
    }
    static void addNpc(int id, int x, int y) {
        Actor_Data npc;
        npc.LogicPos->x = x;
        npc.LogicPos->y = y;
        Player_AddPlayer("NPC-" + std::to_string(id), npc);
    }
};

TEST_F(MapWindowTest, CellsOffTheMapAnswerByTheirIndex) {
    Map_Way_Data way;
    // Width 10: (-2, 5) has the index of (8, 4).
    way.Group = CellKeySet({8 + 4 * 10}, 100);
    const MapWindowInput input{&way, 10, nullptr};
    // The goal (-2, 5) has index -2 + 50 = 48, the blocked one. The midpoint between x = 2 and x =
    // -2 is 0, and (0, 5) is free.
    EXPECT_EQ(windowSearch(input, {2, 5}, {-2, 5}), (WayStack{{0, 5}, {1, 5}}))
        << "the goal off the map is blocked through its index; the walk stops halfway";
    // (-1, 5) has index 49, which is not blocked, so the walk goes to it although it lies off the
    // map.
    EXPECT_EQ(windowSearch(input, {2, 5}, {-1, 5}), (WayStack{{-1, 5}, {0, 5}, {1, 5}}));
    // Far off the map: a wide window, searched within the budget, read within storage.
    const WayStack far = windowSearch(input, {2, 5}, {2, -100000});
    ASSERT_FALSE(far.empty());
    // The back of the stack is the next step and the front the end of the walk; here the first
    // step leads one row up.
    EXPECT_EQ(far.back(), (MapCell{2, 4}));
    EXPECT_TRUE(windowSearch({nullptr, 10, nullptr}, {2, 5}, {4, 5}).empty())
        << "without a grid every cell is blocked";
}

TEST_F(MapWindowTest, LeavesTheStackWithoutTheOwnCellAndBlocksNpcCellsWhenAsked) {
    // Map 1004: row 40 is open from x = 6 to 14 (the trunk's first stops).
    onMap(1004, 6, 40);
    Map_AStar(role, 6, 40, true);
    EXPECT_TRUE(Player_AStar(role).empty()) << "the goal is the walker's own cell";

    Map_AStar(role, 10, 40, true);
    // The goal comes first and the walker's own cell (6, 40) is left out, so four steps make four
    // entries.
    EXPECT_EQ(Player_AStar(role), (WayStack{{10, 40}, {9, 40}, {8, 40}, {7, 40}}));

    // Stands in the middle of the straight way found above, so that a blocking NPC forces a
    // detour.
    addNpc(1, 8, 40);
    Map_AStar(role, 10, 40, false);
    EXPECT_EQ(Player_AStar(role).size(), 4u) << "NPCs pass when they do not block";
    Map_AStar(role, 10, 40, true);
    const WayStack& around = Player_AStar(role);
    ASSERT_FALSE(around.empty());
    // The detour still has to end at the goal, and the next check makes sure it does not step on
    // the NPC's cell.
    EXPECT_EQ(around.front(), (MapCell{10, 40}));
    EXPECT_EQ(std::count(around.begin(), around.end(), MapCell{8, 40}), 0);
}

TEST_F(MapWindowTest, FarGoalsTakeTheLinesUnlessTheWindowIsForced) {
    onMap(1004, 10, 40);
    // 40 cells east along the trunk: the window alone cannot reach it within its budget.
    Map_AStar(role, 50, 40);
    const WayStack lines = Player_AStar(role);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), (MapCell{50, 40}));
    // Neighbouring entries may differ by at most 1 on each axis and have to be walkable, so a gap
    // where two pieces of the route join would show.
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(std::llabs(lines[i].x - lines[i - 1].x), 1);
        EXPECT_LE(std::llabs(lines[i].y - lines[i - 1].y), 1);
        EXPECT_TRUE(Map_IsAbleMove(static_cast<int>(lines[i].x), static_cast<int>(lines[i].y)));
    }
    // The stop lies six rows off the straight row 40, so a route that simply ran east would miss
    // it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), MapCell{30, 34}), lines.end())
        << "the route follows the trunk over its stop (30, 34)";
}

}  // namespace
