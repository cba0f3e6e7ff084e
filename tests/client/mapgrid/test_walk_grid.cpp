// The walkability grid: any integer key answered (key 0, negative keys, keys past the last row,
// keys past the bits), edits that touch the blocked set only, cells off the map answered by the
// key they land on, the shipped grids of 1001 and 1003, and the grids that do not load. A
// test allocates nothing (counted by this program's own operator new).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "client/mapgrid/CellKeySet.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/support/MapTablesFixture.h"
#include "engine/core/Error.h"
#include "support/CountingAllocator.h"

using namespace client;

namespace {

class WalkGridTest : public testsupport::MapTablesFixture {};

Map_Way_Data shipped(int64_t file) {
    return testsupport::readShipped(file, MapTable::Way, readMapWay);
}

TEST_F(WalkGridTest, AnyKeyIsAnsweredAndEditsCountEachKeyOnce) {
    CellKeySet set({0, 5, 5, -3, 1000, 70}, 100);
    EXPECT_EQ(set.size(), 5u);
    for (int64_t key : {0, 5, -3, 1000, 70}) EXPECT_TRUE(set.contains(key)) << key;
    for (int64_t key :
         std::initializer_list<int64_t>{1, 4, 6, -1, 71, 99, 100, 999, INT64_MIN, INT64_MAX}) {
        EXPECT_FALSE(set.contains(key)) << key;
    }
    // Keys inside the bits, below them and past them.
    for (int64_t key : {3, -8, 5000}) {
        set.insert(key);
        set.insert(key);
        EXPECT_TRUE(set.contains(key)) << key;
    }
    EXPECT_EQ(set.size(), 8u);
    for (int64_t key : {3, -8, 5000, 42}) set.erase(key);
    EXPECT_EQ(set.size(), 5u);
    EXPECT_EQ(set.keys(), (std::vector<int64_t>{-3, 0, 5, 70, 1000}));
}

TEST_F(WalkGridTest, ATestAllocatesNothing) {
    // 1003 holds keys past its bits' range as well: both paths of a test.
    Map_Way_Data way = shipped(1003);
    way.setAble(-3, -3, 62, false);
    size_t blocked = 0;
    const size_t before = testsupport::allocationsOnThisThread();
    for (int64_t y = -2; y < 31; ++y)
        for (int64_t x = -2; x < 64; ++x) blocked += way.blocked(x, y, 62);
    EXPECT_EQ(testsupport::allocationsOnThisThread() - before, 0u);
    EXPECT_GE(blocked, 176u) << "every key was met, some cells off the map twice";
}

TEST_F(WalkGridTest, CellsOffTheMapAnswerAsTheKeyTheyLandOn) {
    // 1001 (28 wide) blocks its top four rows, its bottom row and two columns on each side.
    const Map_Way_Data way = shipped(1001);
    EXPECT_EQ(way.Count, 361);
    EXPECT_EQ(way.Group.size(), 361u);
    EXPECT_TRUE(way.blocked(0, 0, 28)) << "key 0 is the top-left cell";
    EXPECT_FALSE(way.blocked(13, 11, 28));
    // (−1, y) is (27, y − 1), (28, y) is (0, y + 1): both blocked columns here.
    for (int64_t y = 5; y < 18; ++y) {
        EXPECT_EQ(way.blocked(-1, y, 28), way.blocked(27, y - 1, 28));
        EXPECT_EQ(way.blocked(28, y, 28), way.blocked(0, y + 1, 28));
    }
    EXPECT_FALSE(way.blocked(13, -1, 28)) << "no negative key is stored";
    EXPECT_FALSE(way.blocked(13, 20, 28)) << "nor one past the last row";
    EXPECT_EQ(mapCellOfIndex(-1, 28), (MapCell{27, -1}));
    EXPECT_EQ(mapCellOfIndex(57, 28), (MapCell{1, 2}));
}

TEST_F(WalkGridTest, TheOutlineOf1003HoldsEightKeysBelowItsLastRow) {
    const Map_Way_Data way = shipped(1003);
    EXPECT_EQ(way.Count, 175);
    int below = 0;
    for (int64_t x = 0; x < 62; ++x) below += way.blocked(x, 28, 62);
    EXPECT_EQ(below, 8);
    EXPECT_FALSE(way.blocked(0, 0, 62)) << "the cells outside the outline are free";
    EXPECT_TRUE(way.Leader.empty());
    EXPECT_EQ(way.LeaderCounts, (std::array<int64_t, 8>{}));
}

TEST_F(WalkGridTest, EditsTouchTheBlockedSetOnly) {
    Map_Way_Data way = shipped(1001);
    const auto leader = way.Leader;
    way.setAble(13, 11, 28, false);
    way.setAble(13, 11, 28, false);
    way.setAble(0, 0, 28, false);
    EXPECT_TRUE(way.blocked(13, 11, 28));
    way.setAble(14, 11, 28, true);  // free already
    way.setAble(0, 0, 28, true);
    EXPECT_FALSE(way.blocked(0, 0, 28));
    way.setAble(-5, 300, 28, false);  // off the map: kept like any key
    EXPECT_TRUE(way.blocked(-5, 300, 28));
    EXPECT_EQ(way.Group.size(), 362u);
    EXPECT_EQ(way.Count, 361);
    EXPECT_EQ(way.Leader, leader);
}

TEST_F(WalkGridTest, AGridThatBreaksItsFormDoesNotLoad) {
    auto error = [](const std::string& text) -> std::string {
        try {
            readMapWay(nlohmann::json::parse(text), "w.json");
        } catch (const engine::ScriptError& e) {
            return e.what();
        }
        return {};
    };
    EXPECT_NE(error(R"({"Group": {}})").find("w.json: no field \"Count\""), std::string::npos);
    EXPECT_NE(error(R"({"Count": -1, "Group": {}})").find("Count is below 0"), std::string::npos);
    EXPECT_NE(error(R"({"Count": 0, "Group": [1, 2]})").find("not an object of cell keys"),
              std::string::npos);
    EXPECT_NE(error(R"({"Count": 1, "Group": {"1.5": 1}})").find("Group key \"1.5\""),
              std::string::npos);
    EXPECT_NE(error(R"({"Count": 1, "Group": {"x": 1}})").find("Group key \"x\""),
              std::string::npos);
    // Any value marks a key; null leaves it out.
    const Map_Way_Data way = readMapWay(
        nlohmann::json::parse(R"({"Count": 3, "Group": {"-4": true, "9": "yes", "11": null}})"),
        "w");
    EXPECT_TRUE(way.Group.contains(-4));
    EXPECT_TRUE(way.Group.contains(9));
    EXPECT_FALSE(way.Group.contains(11));
}

}  // namespace
