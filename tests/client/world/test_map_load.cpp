// Loading a map id's tables: the six modules of its file name once per run (at every request
// on the windows platform), the same record objects filed under every id that names the file,
// nothing filed for a map that cannot be loaded, the tile-set owner chain, and the walk-grid
// questions of the current map.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "client/frame/Registry.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/mapplace/Decorations.h"
#include "client/mapplace/Spawns.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"

using namespace client;

namespace {

// Treats the six registries as one unit, so that a test can judge a whole load with one call.
class MapLoadTest : public testsupport::MapTablesFixture {
protected:
    // Joined with "or": a single record left behind by a half-finished load is enough to make this
    // true.
    static bool filedUnder(int64_t id) {
        return Map_Info_System().has(id) || Map_Way_System().has(id) ||
               Map_Trans_System().has(id) || Map_Safe_System().has(id) ||
               Map_Monster_System().has(id) || Map_Obj_System().has(id);
    }
    static bool sameRecords(int64_t a, int64_t b) {
        return Map_Info_System().get(a) == Map_Info_System().get(b) &&
               Map_Way_System().get(a) == Map_Way_System().get(b) &&
               Map_Trans_System().get(a) == Map_Trans_System().get(b) &&
               Map_Safe_System().get(a) == Map_Safe_System().get(b) &&
               Map_Monster_System().get(a) == Map_Monster_System().get(b) &&
               Map_Obj_System().get(a) == Map_Obj_System().get(b);
    }
};

TEST_F(MapLoadTest, AMapIdGetsTheVeryRecordsOfItsFileAndLoadsThemOnce) {
    std::vector<std::string> seen;
    // The observer keeps a reference to the local list, so it has to be taken off before the test
    // ends.
    setRequireObserver([&seen](const std::string& path, int) { seen.push_back(path); });
    // Map id 1002 names the file 1004.
    ASSERT_TRUE(Map_LoadMapInfo(1002));
    // The comparison is exact in order and number. The paths carry the file name 1004, not the
    // requested id 1002.
    EXPECT_EQ(seen, (std::vector<std::string>{"res/map/1004_Info", "res/map/1004_Monster",
                                              "res/map/1004_Obj", "res/map/1004_Safe",
                                              "res/map/1004_Trans", "res/map/1004_Way"}));
    EXPECT_TRUE(sameRecords(1002, 1004));
    EXPECT_EQ(Map_Info_System().find(1002)->Width, 114);

    // Emptied so that only the repeated requests count. 1004 is asked for by its own id here for
    // the first time, yet the load of 1002 already filed it.
    seen.clear();
    EXPECT_TRUE(Map_LoadMapInfo(1002));
    EXPECT_TRUE(Map_LoadMapInfo(1004));
    EXPECT_TRUE(seen.empty()) << "a map set up already runs nothing";

    // An edit through one id shows through the other.
    GameScene_SetNowMapID(1002);
    // The cell must be open beforehand, or the blocked answer through 1004 would prove nothing
    // about the edit.
    ASSERT_TRUE(Map_IsAbleMove(6, 40));
    Map_SetAble(6, 40, false);
    GameScene_SetNowMapID(1004);
    EXPECT_FALSE(Map_IsAbleMove(6, 40));
    setRequireObserver(nullptr);
}

TEST_F(MapLoadTest, OnTheWindowsBuildAFurtherMapIdGetsFreshRecordsOfTheFile) {
    engine::setTargetPlatform(engine::TargetPlatform::Windows);
    addMapRows(R"({"7001": {"MapName": "t", "MapFileName": 1004}})");
    ASSERT_TRUE(Map_LoadMapInfo(1002));
    GameScene_SetNowMapID(1002);
    // The edit marks the record of 1002, so that a shared grid and a fresh one give different
    // answers for this cell below.
    Map_SetAble(6, 40, false);

    ASSERT_TRUE(Map_LoadMapInfo(7001));
    // The second run files its fresh records under 1004 as well, while 1002 stays with the older
    // ones.
    EXPECT_TRUE(sameRecords(7001, 1004));
    EXPECT_NE(Map_Way_System().get(7001), Map_Way_System().get(1002));
    GameScene_SetNowMapID(7001);
    EXPECT_TRUE(Map_IsAbleMove(6, 40)) << "the file's modules ran again: the grid as shipped";
    GameScene_SetNowMapID(1002);
    EXPECT_FALSE(Map_IsAbleMove(6, 40)) << "an id loaded before keeps its record and its edit";
}

TEST_F(MapLoadTest, AMapThatCannotBeLoadedGetsNothingFiledAndALogLine) {
    // setUp may be null when the shipped rows already give the case. logged is a part of the
    // expected log line, which must turn up exactly once.
    struct Case {
        const char* what;
        int mapId;
        std::function<void()> setUp;
        const char* logged;
    };
    // The cases go from faults of the row to faults of the modules. In the last one the limit of
    // 100 lies below the Width of 114 in file 1004, so its header is refused; no other case runs
    // under that lowered limit.
    const std::vector<Case> cases = {
        {"no row", 424242, nullptr, "map 424242: no row in mydb_mapinfo_tbl"},
        {"no file name", 7002, [] { addMapRows(R"({"7002": {"MapName": "t"}})"); },
         "map 7002: MapFileName absent"},
        {"a file name as text keeps its row", 7003,
         [] { addMapRows(R"({"7003": {"MapName": "t", "MapFileName": "1004"}})"); },
         "map 7003: MapFileName \"1004\", not a file name number"},
        {"a fractional file name", 7004, [] { addMapRows(R"({"7004": {"MapFileName": 1004.5}})"); },
         "map 7004: MapFileName 1004.5"},
        {"no modules", 7005, [] { addMapRows(R"({"7005": {"MapFileName": 9005}})"); },
         "module res/map/9005_Info did not load"},
        {"one module missing", 7006,
         [this] {
             // A complete map is written first and one module taken away. Info, Monster, Obj and
             // Safe come before Trans in the load order, so the case shows that modules already
             // run are not filed when a later one fails.
             writeMap(9006, 10, 10);
             std::filesystem::remove(update_ / "res/map/9006_Trans.json");
             addMapRows(R"({"7006": {"MapFileName": 9006}})");
         },
         "module res/map/9006_Trans did not load"},
        {"a header without Width", 7007,
         [this] {
             // The second write replaces only the header, which leaves the absent Width as the one
             // fault of the map.
             writeMap(9007, 10, 10);
             writeModule("9007_Info", R"({"Height": 10, "Path": 9007, "Name": "t"})");
             addMapRows(R"({"7007": {"MapFileName": 9007}})");
         },
         "module res/map/9007_Info did not load"},
        {"a header past the side limit", 1002, [] { setMapSideLimit(100); },
         "module res/map/1004_Info did not load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh tables and an empty log, so the count of one below belongs
        // to this case alone. setUp has to come after the reset, since it adds rows and files of
        // its own.
        resetTables();
        ASSERT_TRUE(loadMapInfoTable());
        log.clear();
        std::vector<std::string> seen;
        setRequireObserver([&seen](const std::string& path, int) { seen.push_back(path); });
        if (c.setUp) c.setUp();
        EXPECT_FALSE(Map_LoadMapInfo(c.mapId));
        EXPECT_FALSE(filedUnder(c.mapId));
        EXPECT_EQ(log.count(c.logged), 1) << testing::PrintToString(log.lines());
        // The text "1004" would give the path of a module that exists, so the load would succeed
        // if the type of the value were not checked before the path is built.
        if (c.mapId == 7003) {
            EXPECT_TRUE(findMapInfo(7003)) << "the row stays";
            EXPECT_TRUE(seen.empty()) << "no module path is built from a text";
        }
    }
    setRequireObserver(nullptr);
    // The header's fault reached the error handler with the file and the field.
    ASSERT_FALSE(errors.empty());
    // The error list runs on through all the cases. That its first entry is this one shows that
    // the earlier faults, from the absent row to the absent module, went to the log only.
    EXPECT_NE(errors.front().find("9007_Info.json: no field \"Width\""), std::string::npos);
}

TEST_F(MapLoadTest, TheTileSetOwnerIsFoundAlongPathWithinEightLinks) {
    EXPECT_EQ(Map_TileOwner(1004), 1004);
    EXPECT_EQ(Map_Info_System().size(), 1u) << "an owner loads no other map";

    EXPECT_EQ(Map_TileOwner(2021), 1007);
    EXPECT_TRUE(Map_Info_System().has(1007));
    EXPECT_NE(Map_Monster_System().get(2021), Map_Monster_System().get(1007))
        << "a borrower keeps its own tables";

    // Made-up chains: 9100 → 9101 → ... → 9100 + n, the last owning its tiles.
    auto chain = [this](int links) {
        // Each file names the next one as its Path, and the last names itself, which ends the
        // chain. With 8 links that makes nine files, 9100 to 9108, and 9108 is the owner.
        for (int i = 0; i <= links; ++i) {
            const int64_t file = 9100 + i;
            writeMap(file, 8, 8, i == links ? file : file + 1);
            addMapRows("{\"" + std::to_string(file) +
                       "\": {\"MapFileName\": " + std::to_string(file) + "}}");
        }
    };
    chain(kMaxTileOwnerLinks);
    EXPECT_EQ(Map_TileOwner(9100), 9100 + kMaxTileOwnerLinks);
    // The reset is needed because a map set up already is not read again: 9108 would still count
    // as its own owner, although the longer chain rewrites it to point at 9109.
    resetTables();
    ASSERT_TRUE(loadMapInfoTable());
    chain(kMaxTileOwnerLinks + 1);
    EXPECT_EQ(Map_TileOwner(9100), std::nullopt);
    EXPECT_EQ(log.count("no tile-set owner within 8 links"), 1);

    // Two files that name each other: the search is back at 9201 after two links and reports the
    // loop with a line of its own, not the one about the limit.
    writeMap(9201, 8, 8, 9202);
    writeMap(9202, 8, 8, 9201);
    addMapRows(R"({"9201": {"MapFileName": 9201}, "9202": {"MapFileName": 9202}})");
    EXPECT_EQ(Map_TileOwner(9201), std::nullopt);
    EXPECT_EQ(log.count("the tile-set owner chain comes back to map 9201"), 1);
}

TEST_F(MapLoadTest, TheCurrentMapsGridAnswersAnyCellAndEditsReachOnlyGroup) {
    EXPECT_FALSE(Map_IsAbleMove(5, 5)) << "no map loaded: blocked";
    Map_SetAble(5, 5, true);
    EXPECT_EQ(log.count("has no grid loaded"), 1);

    ASSERT_TRUE(Map_LoadMapInfo(1003));
    GameScene_SetNowMapID(1003);
    // Taken before the edits; the checks at the end read the same record that the edits have
    // changed.
    const Map_Way_Data& way = *Map_Way_System().find(1003);
    // The outline of 1003 runs through the row below its last one for 8 cells, 23 to 30.
    EXPECT_FALSE(Map_IsAbleMove(23, 28));
    EXPECT_FALSE(Map_IsAbleMove(30, 28));
    EXPECT_TRUE(Map_IsAbleMove(31, 28));
    // Cells far off the map form their index in 64 bits and find nothing.
    EXPECT_TRUE(Map_IsAbleMove(INT_MAX, INT_MAX));
    EXPECT_TRUE(Map_IsAbleMove(INT_MIN, INT_MIN));
    // A cell off the map can be blocked like one on it, and the edit is found again under the same
    // index.
    Map_SetAble(INT_MAX, INT_MIN, false);
    EXPECT_FALSE(Map_IsAbleMove(INT_MAX, INT_MIN));
    Map_SetAble(10, 10, false);
    Map_SetAble(23, 28, true);
    EXPECT_FALSE(Map_IsAbleMove(10, 10));
    EXPECT_TRUE(Map_IsAbleMove(23, 28));
    EXPECT_EQ(way.Count, 175) << "Count keeps its shipped value";
    // Blocking a cell adds an entry and opening one removes it: 175 shipped, plus the far cell and
    // (10, 10), minus (23, 28), gives 176.
    EXPECT_EQ(way.Group.size(), 176u);
}

}  // namespace
