// The map data check: the shipped data passes it, and each kind of fault put into it is
// reported (a check that cannot fail would prove nothing).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Check.h"

using namespace mapdata;

namespace {

// One load of the shipped map data serves the whole suite through the static members. One test
// expects the check to find nothing in it; the other puts a table of faults into a copy, runs the
// check once and looks for the message that belongs to each fault.
class MapCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Problems met while loading are kept here and not judged; the first test compares them
        // with an empty list.
        shipped_ = new MapData(loadMapData(std::string(CLIENT_SOURCE_DIR) + "/res", loadProblems_));
    }
    static void TearDownTestSuite() {
        delete shipped_;
        shipped_ = nullptr;
    }
    static MapData* shipped_;
    static std::vector<std::string> loadProblems_;
};

MapData* MapCheckTest::shipped_ = nullptr;
std::vector<std::string> MapCheckTest::loadProblems_;

TEST_F(MapCheckTest, TheShippedDataHoldsEveryRule) {
    EXPECT_EQ(loadProblems_, std::vector<std::string>{});
    // Comparing with an empty list, and not just asking whether it is empty, makes a failure print
    // the messages themselves.
    EXPECT_EQ(checkMapData(*shipped_), std::vector<std::string>{});
    // The fixed count also catches a map that is absent without any message; adding or removing a
    // map means changing it.
    EXPECT_EQ(shipped_->maps.size(), 145u);
}

TEST_F(MapCheckTest, EachFaultIsReported) {
    const struct {
        // Names the fault in the failure text only.
        const char* fault;
        std::function<void(MapData&)> put;
        // A part of the expected message; it may occur anywhere in it.
        const char* reported;
    } cases[] = {
        {"a spawn on a blocked cell",
         [](MapData& d) { d.maps[1004].monsters->Group[0].LogicX = 0; }, "map 1004: spawn 1 at 0,"},
        {"two spawns on one cell",
         [](MapData& d) { d.maps[2301].monsters->Group[1] = d.maps[2301].monsters->Group[0]; },
         "map 2301: two spawns on"},
        {"a Count that is not the list's length",
         [](MapData& d) { d.maps[2203].monsters->Count = 233; }, "map 2203: 234 spawns, not 234"},
        {"a template without a row", [](MapData& d) { d.monsterTemplates.rows.erase(40004); },
         "names template 40004, which has no row"},
        {"a waypoint walk through a blocked cell",
         [](MapData& d) {
             // The blocked cell is the one beside the waypoint, one less in x. The waypoint's own
             // cell is left alone, so the fault lies in the walk.
             const client::MapCell c = client::mapCellOfIndex(d.maps[1006].way->Leader[1], 82);
             d.maps[1006].way->setAble(c.x - 1, c.y, 82, false);
         },
         "map 1006: the walk from waypoint"},
        {"an opening in the ring", [](MapData& d) { d.maps[2203].way->setAble(30, 0, 88, true); },
         "map 2203: the walkable area reaches the edge at"},
        {"an owner chain that comes back", [](MapData& d) { d.maps[1007].info->Path = 2021; },
         "the owner chain does not end"},
        {"a borrower of another size", [](MapData& d) { d.maps[2100].info->Height = 58; },
         "map 2100: 92 x 58 borrows the tiles of 2004"},
        {"a cell both half-transparent and safe",
         [](MapData& d) { d.maps[2020].trans->Group.insert(1958); },
         "cell index 1958 is both half-transparent and safe"},
        {"a decoration with the portals' tag",
         [](MapData& d) { d.maps[7114].objects->Group[0].Tag = 100; },
         "map 7114: decoration 1 carries the portals' tag 100"},
        {"a tier list in another order",
         [](MapData& d) {
             // Swapping keeps the same entries in the list, so only a check that looks at their
             // order can notice.
             std::swap(d.maps[2206].monsters->Group[0], d.maps[2206].monsters->Group[20]);
         },
         "map 2206: the templates of its stated entries are not the design's"},
        {"a map id naming another file", [](MapData& d) { d.mapInfo[2021].MapFileName = 1007; },
         "map id 2021 does not name its own file"},
        {"a tier without its gate back",
         [](MapData& d) {
             for (auto it = d.gates.rows.begin(); it != d.gates.rows.end(); ++it) {
                 if (it->second.integer("SrcMapID") == 2203) {
                     d.gates.rows.erase(it);
                     // Erasing ends the use of the iterator, so the loop must stop here and not
                     // advance it.
                     break;
                 }
             }
         },
         "no gate from 2203 to 2202"},
        {"a siege gate cell blocked",
         [](MapData& d) { d.maps[8800].way->setAble(39, 20, 80, false); },
         "siege cell 1 is not a walkable cell of 8800"},
        {"a prologue cell blocked",
         [](MapData& d) { d.maps[8500].way->setAble(21, 21, 84, false); },
         "map 8500: the prologue's cell 21,21 is blocked"},
    };
    // The faults touch different maps and rows, so one run of the check must report each.
    MapData data = *shipped_;
    // All faults go into the same copy, so a new case must not hide or undo another. Map 2203
    // takes three of them, its Count, an opened cell and a lost gate, and each awaits a different
    // message.
    for (const auto& c : cases) c.put(data);
    const std::vector<std::string> problems = checkMapData(data);
    for (const auto& c : cases) {
        // Further messages do not fail the test, as one fault may break several rules.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.reported) != std::string::npos;
        });
        // An expectation, not an assertion, lets the remaining cases be looked up after a miss.
        EXPECT_TRUE(found) << c.fault << " is not reported: " << testing::PrintToString(problems);
    }
}

}  // namespace
