// Entering the world end to end on the sample maps: the demo session with the 2-1 map and cell
// changed. The client builds the world on the map, loads the map's tables once, asks for the
// map's music, and the camera centres the role or holds the map against the screen's borders;
// a map id the client cannot load builds no world and tells the server nothing.
#include <algorithm>
#include <map>
#include <vector>

#include "client/mapgrid/MapHeader.h"
#include "client/world/Actors.h"
#include "client/world/MapLoad.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class WorldEntryTest : public e2e::ClientPeerTest {
protected:
    void SetUp() override {
        ClientPeerTest::SetUp();
        setRequireObserver([this](const std::string& path, int) { ++requests_[path]; });
    }
    void TearDown() override {
        setRequireObserver(nullptr);
        ClientPeerTest::TearDown();
    }
    bool inTheWorld() { return peerGot(cmd(2, 9)) && peerGot(cmd(10, 1), 4); }

    std::map<std::string, int> requests_;
};

struct Entry {
    int map;
    int x, y;
    int64_t owner;     // the tile-set owner
    float offsetX, offsetY;  // the map offset the camera gives
};

class WorldEntryOnMapTest : public WorldEntryTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(WorldEntryOnMapTest, TheClientEntersTheMapAndTheCameraKeepsItsRules) {
    const Entry e = GetParam();
    startPeer("world-enter-" + std::to_string(e.map) + ".json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(inTheWorld());
    EXPECT_EQ(GameScene_GetNowMapID(), e.map);
    EXPECT_TRUE(GameScene_IsMapLoaded());
    ASSERT_TRUE(Player_GetPlayers());
    EXPECT_EQ(Player_GetPlayers()->LogicPos->x, e.x);
    EXPECT_EQ(Player_GetPlayers()->LogicPos->y, e.y);
    ASSERT_TRUE(worldLayer());
    ASSERT_TRUE(game_Map_Return());

    // The map's six tables loaded once, the owner's as well when it borrows its tiles.
    const std::string file = "res/map/" + std::to_string(e.map) + "_";
    for (const char* table : {"Info", "Monster", "Obj", "Safe", "Trans", "Way"}) {
        EXPECT_EQ(requests_[file + table], 1) << file + table;
    }
    EXPECT_EQ(requests_["res/map/" + std::to_string(e.owner) + "_Info"], 1);
    EXPECT_EQ(Map_TileOwner(e.map), e.owner);
    EXPECT_EQ(log.count("res/sound/" + findMapInfo(e.map)->MapMusic + ".mp3"), 1)
        << "the map's music is asked for";

    run(0.5);
    EXPECT_EQ(GameScene_GetRender_Map().x, e.offsetX);
    EXPECT_EQ(GameScene_GetRender_Map().y, e.offsetY);
    EXPECT_EQ(game_Map_Return()->getPosition().x, e.offsetX);
}

// The role's point is its cell's centre; the visible area 960 × 640.
INSTANTIATE_TEST_SUITE_P(
    SampleMaps, WorldEntryOnMapTest,
    ::testing::Values(
        // The middle of 1004 (114 × 82): the role at the screen's centre.
        Entry{1004, 57, 41, 1004, 480 - 3680, 320 - 2656},
        // By 1001's left edge: the map's left border on the screen's.
        Entry{1001, 3, 10, 1001, 0, 320 - 672},
        // 2021 on 1007's tiles (88 × 68), at its bottom-right corner.
        Entry{2021, 85, 65, 1007, -(88 * 64 - 960), -(68 * 64 - 640)},
        // By 2020's top edge.
        Entry{2020, 24, 2, 2020, 480 - 1568, 0},
        // The siege map's middle.
        Entry{8800, 40, 30, 8800, 480 - 2592, 320 - 1952}),
    [](const ::testing::TestParamInfo<Entry>& info) { return std::to_string(info.param.map); });

TEST_F(WorldEntryTest, AMapIdWithoutARowBuildsNoWorldAndTellsTheServerNothing) {
    startPeer("world-enter-7777.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return netErrorShown(); }));
    // Logged, and reported through the error handler.
    EXPECT_GE(log.count("map 7777 (file none (no row)) cannot be loaded"), 1);
    run(3);
    EXPECT_FALSE(worldLayer());
    EXPECT_FALSE(game_Map_Return());
    EXPECT_EQ(GameScene_GetNowMapID(), 0);
    EXPECT_EQ(GameScene_FrameTimer(), 0);
    EXPECT_TRUE(peer_->messages(cmd(2, 24)).empty());
    EXPECT_TRUE(peer_->messages(cmd(28, 133)).empty());
    EXPECT_TRUE(peer_->messages(cmd(2, 9)).empty());
}

}  // namespace
