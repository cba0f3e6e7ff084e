// The siege gates on 8800's shipped rows: cells, images and the portal for each state of the
// gates and each side of the main role; the check's timer on and off the siege map; rows that
// do not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/effects/FrameTables.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/Timer.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/MapScene.h"
#include "client/world/SiegeGates.h"
#include "client/world/World.h"
#include "engine/core/MainQueue.h"
#include "engine/node/Sprite.h"
#include "engine/texture/TextureCache.h"
#include "support/ImageHeaders.h"

using namespace client;

namespace {

// A gate's number serves as its monster's template id, as the tag of its object on the map and as
// the start of its image names, so one constant drives all three in these tests.
constexpr int64_t kNorthGate = 45001;  // three cells, portal 88001 behind it
constexpr int64_t kWestGate = 45002;   // two cells, no portal
constexpr int64_t kPortal = 88001;
const std::vector<MapCell> kNorthCells{{39, 20}, {40, 20}, {41, 20}};
const std::vector<MapCell> kWestCells{{20, 35}, {20, 36}};

// Builds the siege map with both gates, whose state a test then sets in one of two ways: directly
// through SiegeGates_Apply, or by adding and deleting monsters and letting the check's timer read
// them. The helpers read the outcome back from the walk grid, the gate sprites, the portal node
// and the timer list.
class SiegeGateTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        loadDataTable("mydb_mapgate_tbl");
        loadDataTable(kSiegeGateTable);
        loadEffectAniTable();
        FUN_Shader_Admin_Init();
        // The cache outlives a single test, so it is emptied before the images are written;
        // otherwise a texture cached under the same path could stand in for the new file.
        engine::textureCache().removeAll();
        for (int64_t gate : {kNorthGate, kWestGate}) {
            writeImage(gateImage(gate, 'A'));
            writeImage(gateImage(gate, 'B'));
        }
        // Comes last because the world needs the tables and gate images above. Creating it on the
        // siege map also starts the check's timer, which the timer test relies on.
        scene->addChild(createWorld(kSiegeMapID, 40, 30, playerActorKey(1)));
    }
    void TearDown() override {
        // Loads still under way are waited for first and the main queue is drained after them, so
        // that what they queued has run before the base fixture takes the scene down.
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
        MapTablesFixture::TearDown();
    }

    static std::string gateImage(int64_t gate, char side) {
        return "res/map/MapEff/" + std::to_string(gate) + "_" + side + ".png";
    }
    void writeImage(const std::string& path) {
        const std::filesystem::path file = update_ / path;
        std::filesystem::create_directories(file.parent_path());
        // A header for a 64 by 64 PNG is enough here, as the tests compare file names and not
        // pixels.
        std::ofstream(file, std::ios::binary) << testsupport::pngHeader(64, 64);
    }
    void writeGateRows(const std::string& json) {
        std::filesystem::create_directories(update_ / "res" / "config");
        std::ofstream(update_ / "res" / "config" / (std::string(kSiegeGateTable) + ".json"))
            << json;
        // The table is already in memory from SetUp, so the new rows count only after this second
        // load.
        loadDataTable(kSiegeGateTable);
    }
    static std::string shownImage(int64_t gate) {
        auto* sprite = dynamic_cast<engine::Sprite*>(Map_FindObjectByTag(gate));
        // A missing object and one that is no sprite give the same text, which matches no gate
        // image and so fails the comparison.
        return sprite ? sprite->getFile() : "(no image)";
    }
    // True when each cell's state equals the flag. Passing false therefore asks whether all the
    // cells are blocked, not whether some are: with one cell open and two closed, both calls
    // return false.
    static bool allFree(const std::vector<MapCell>& cells, bool free) {
        for (const MapCell& c : cells)
            if (Map_IsAbleMove(static_cast<int>(c.x), static_cast<int>(c.y)) != free) return false;
        return true;
    }
    static bool portalShown() { return Map_GetPortalNode(kPortal)->isVisible(); }
    // Counts by name within the timer's info text, so a second start of the check shows as 2,
    // which SiegeGates_Running could not tell.
    static size_t gateTimers() {
        size_t n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo())
            if (t.cinfo.find(kSiegeGateTimer) != std::string::npos) ++n;
        return n;
    }
    // The first number only makes the actor key unique; the template id is what ties the monster
    // to a gate.
    static void addMonster(int tmpId, int64_t templateId) {
        Player_Create(ActorKey("Monster-" + std::to_string(tmpId)), static_cast<int>(templateId));
    }
};

TEST_F(SiegeGateTest, EachGateFollowsItsMonsterAndTheMainRolesSide) {
    ASSERT_NE(Map_GetPortalNode(kPortal), nullptr);
    ASSERT_TRUE(allFree(kNorthCells, true) && allFree(kWestCells, true)) << "open as shipped";
    struct Case {
        const char* what;
        std::set<int64_t> standing;
        // Empty while the main role's side is unknown, which stops it like an attacker. With 1,
        // the defender, a standing gate lets it through; 2 and 3 are stopped.
        std::optional<int> zone;
        bool northFree, westFree;
    };
    const Case cases[] = {
        {"the north gate stands, side not told", {kNorthGate}, std::nullopt, false, true},
        {"a defender passes the standing gate", {kNorthGate}, 1, true, true},
        {"attackers are stopped by both", {kNorthGate, kWestGate}, 2, false, false},
        {"the north gate fell: open to a third party", {kWestGate}, 3, true, false},
        {"both fell", {}, 2, true, true},
    };
    // The cases run in order on one map, so they also test the changes between states: the north
    // cells go closed, open, closed, open and stay open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SiegeGates_Apply({c.standing, c.zone});
        const bool north = c.standing.contains(kNorthGate);
        const bool west = c.standing.contains(kWestGate);
        EXPECT_TRUE(allFree(kNorthCells, c.northFree));
        EXPECT_TRUE(allFree(kWestCells, c.westFree));
        EXPECT_EQ(shownImage(kNorthGate), gateImage(kNorthGate, north ? 'A' : 'B'));
        EXPECT_EQ(shownImage(kWestGate), gateImage(kWestGate, west ? 'A' : 'B'));
        // The portal follows the gate and not the cells: in the defender's case the north cells
        // are free, yet the portal stays hidden because the gate stands.
        EXPECT_EQ(portalShown(), !north);
    }
    // The walls beside the gates are the grid's own and stay.
    EXPECT_FALSE(Map_IsAbleMove(38, 20));
    EXPECT_FALSE(Map_IsAbleMove(20, 34));
    // The west gate's last row has no UnshowDoor: a debug line, its cell handled all the same.
    EXPECT_GE(log.count("siege gate row 5: no UnshowDoor"), 1);
}

TEST_F(SiegeGateTest, AFallenGateGetsThePlainLookBack) {
    FUN_Shader_HD(Map_FindObjectByTag(kNorthGate));
    SiegeGates_Apply({{kNorthGate}, std::nullopt});
    EXPECT_EQ(lookTarget(Map_FindObjectByTag(kNorthGate))->getShaderProgram(),
              ShaderControl(ShaderKey::HD))
        << "a standing gate keeps its look";
    // An empty state names no standing monster, so both gates count as fallen.
    SiegeGates_Apply({});
    EXPECT_EQ(lookTarget(Map_FindObjectByTag(kNorthGate))->getShaderProgram(),
              ShaderControl(ShaderKey::Close));
}

TEST_F(SiegeGateTest, TheCheckReadsTheActorsEverySecondOnlyOnTheSiegeMap) {
    ASSERT_TRUE(SiegeGates_Running()) << "the map switch started it";
    Sep_Story_Map_WCZB();
    EXPECT_EQ(gateTimers(), 1u) << "never a second one";

    addMonster(7, kNorthGate);
    frames(1, 0.5f);
    EXPECT_TRUE(allFree(kNorthCells, true)) << "not before a second";
    // Together with the half second before it this makes 1.01 s, just past the timer's period.
    frames(1, 0.51f);
    EXPECT_TRUE(allFree(kNorthCells, false)) << "the main role's side is not known: stopped";
    EXPECT_FALSE(portalShown());

    Player_Delete(ActorKey("Monster-7"));
    frames(1, 1.01f);
    EXPECT_TRUE(allFree(kNorthCells, true));
    EXPECT_EQ(shownImage(kNorthGate), gateImage(kNorthGate, 'B'));
    EXPECT_TRUE(portalShown());

    ASSERT_TRUE(GameScene_SetMap(1001));
    // The check gets one more period on the other map before the test expects its timer to be
    // gone.
    frames(1, 1.01f);
    EXPECT_FALSE(SiegeGates_Running());
    EXPECT_EQ(gateTimers(), 0u);

    ASSERT_TRUE(GameScene_SetMap(kSiegeMapID));
    EXPECT_EQ(gateTimers(), 1u) << "started again on the way back";
    addMonster(8, kWestGate);
    frames(1, 1.01f);
    EXPECT_TRUE(allFree(kWestCells, false));
    EXPECT_TRUE(allFree(kNorthCells, true)) << "the edits stay on the loaded grid";
}

TEST_F(SiegeGateTest, RowsThatDoNotReadAreLoggedOnceAndTheRestStillApplies) {
    // The west gate's fallen image does not read, so it keeps the one it has.
    std::ofstream(update_ / gateImage(kWestGate, 'B'), std::ios::binary) << "not an image";
    // The west gate's image was just overwritten under its old path, so the cached copy has to go
    // for the bad file to be read.
    engine::textureCache().removeAll();
    writeGateRows(R"({
        "1": {"MonsterID": "45001x", "CoordinateX": 40, "CoordinateY": 20, "UnshowDoor": 88001},
        "2": {"MonsterID": 45001, "CoordinateX": 80, "CoordinateY": 20, "UnshowDoor": 88001},
        "3": {"MonsterID": 45001, "CoordinateX": -1, "CoordinateY": 20, "UnshowDoor": 0},
        "4": {"MonsterID": 45001, "CoordinateX": 39, "CoordinateY": 20, "UnshowDoor": "x"},
        "5": {"MonsterID": 45002, "CoordinateX": 20, "CoordinateY": 35, "UnshowDoor": 99999},
        "6": {"MonsterID": 45009, "CoordinateX": 30, "CoordinateY": 30, "UnshowDoor": 0}
    })");
    // The second pass meets the same bad rows again; the counts of exactly 1 below show that it
    // does not repeat those messages.
    for (int pass = 0; pass < 2; ++pass) SiegeGates_Apply({{kNorthGate, 45009}, 2});

    // Leading digits are not enough: 45001x is refused as a whole and not read as 45001.
    EXPECT_EQ(log.count("row 1: MonsterID is not a whole number"), 1);
    EXPECT_TRUE(Map_IsAbleMove(40, 20)) << "row 1 is left out";
    EXPECT_EQ(log.count("row 2: cell (80, 20) lies outside the map"), 1);
    // With rows of 80 cells, (80, 20) would give the index 20 * 80 + 80 = 1680, which is cell (0,
    // 21). The column must be checked by itself, as the index alone still falls inside the grid.
    EXPECT_FALSE(Map_IsAbleMove(0, 21)) << "the index (80, 20) would name is not touched";
    EXPECT_EQ(log.count("row 3: cell (-1, 20) lies outside the map"), 1);
    // A row's cell and its portal are handled separately, so a bad value in one does not cancel
    // the other.
    EXPECT_FALSE(portalShown()) << "row 2 still hides its portal";
    EXPECT_EQ(log.count("row 4: UnshowDoor is not a whole number"), 1);
    EXPECT_FALSE(Map_IsAbleMove(39, 20)) << "row 4 still closes its cell";
    EXPECT_GE(log.count("siege gate row 5: no portal 99999 on the map"), 1);
    EXPECT_TRUE(Map_IsAbleMove(20, 35)) << "row 5's gate fell";
    EXPECT_EQ(log.count(gateImage(kWestGate, 'B') + " does not load"), 1);
    EXPECT_EQ(shownImage(kWestGate), gateImage(kWestGate, 'A'));
    EXPECT_FALSE(Map_IsAbleMove(30, 30)) << "a gate without decoration still closes its cell";
}

}  // namespace
