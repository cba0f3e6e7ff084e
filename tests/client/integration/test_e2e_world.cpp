// Entering the world end to end on the sample maps: the demo session with the 2-1 map and cell
// changed. The client builds the world on the map, loads the map's tables once, asks for the
// map's music, builds the map's decorations and portals, asks for the tiles under the screen
// and places them, and the camera centres the role or holds the map against the screen's
// borders; a map id the client cannot load builds no world and tells the server nothing.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "client/effects/SceneEffects.h"
#include "client/effects/Weather.h"
#include "client/frame/Timer.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/Actors.h"
#include "client/world/MapLoad.h"
#include "client/world/MapScene.h"
#include "engine/platform/Platform.h"
#include "engine/node/Sprite.h"
#include "engine/texture/TextureCache.h"
#include "e2e_fixture.h"
#include "engine/storage/KeyValueStore.h"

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

    std::map<std::string, int> requests_;
};

struct Entry {
    int map;
    int x, y;
    int64_t owner;     // the tile-set owner
    float offsetX, offsetY;  // the map offset the camera gives
    size_t decorations;      // the entries of the map's decoration list, each built
    int64_t portal;          // the mydb_mapgate_tbl row of the map's portal, 0 for none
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

    // The scenery of the map's lists.
    for (size_t i = 0; i < e.decorations; ++i) {
        ASSERT_TRUE(Map_GetObjectNode(i)) << "decoration " << i;
        EXPECT_EQ(Map_GetObjectNode(i)->getParent(), game_Map_Return());
    }
    EXPECT_FALSE(Map_GetObjectNode(e.decorations));
    if (e.portal) {
        ASSERT_TRUE(Map_GetPortalNode(e.portal));
        EXPECT_EQ(Map_GetPortalNode(e.portal)->getTag(), 100);
    }

    // Every tile under the screen asked for in its slot and placed at its screen point (the
    // engine's y upward); once loaded, the slot's sprite shows it.
    engine::textureCache().waitIdle();
    run(0.1);
    const float visH = engine::visibleSize().height;
    const auto offset = GameScene_GetRender_Map();
    const int x1 = static_cast<int>(std::floor(-offset.x / 512));
    const int y1 = static_cast<int>(std::floor(-offset.y / 512));
    const int x2 = static_cast<int>(std::ceil((-offset.x + engine::visibleSize().width) / 512));
    const int y2 = static_cast<int>(std::ceil((-offset.y + visH) / 512));
    int tiles = 0;
    for (int col = x1; col < x2; ++col) {
        for (int row = y1; row < y2; ++row) {
            const MapTileSlot* slot = Map_GetTileSlot(col - x1, row - y1);
            ASSERT_TRUE(slot);
            const std::string tile = "res/map/" + std::to_string(e.owner) + "_New/W" +
                                     std::to_string(col) + "H" + std::to_string(row) + ".jpg";
            EXPECT_EQ(slot->path, tile);
            EXPECT_EQ(slot->position.x, col * 512 + offset.x);
            EXPECT_EQ(slot->position.y, visH - (row * 512 + offset.y));
            auto* sprite = dynamic_cast<engine::Sprite*>(Map_GetTileSprite(col - x1, row - y1));
            ASSERT_TRUE(sprite && sprite->getTexture()) << tile;
            // The cache keys a texture by its full path: under the shipped folder or the
            // art the build draws, each laid out as res/ is.
            EXPECT_TRUE(sprite->getTexture()->key().ends_with("/" + tile.substr(4)))
                << sprite->getTexture()->key();
            ++tiles;
        }
    }
    EXPECT_GE(tiles, 4);
}

// The role's point is its cell's centre; the visible area 960 × 640.
INSTANTIATE_TEST_SUITE_P(
    SampleMaps, WorldEntryOnMapTest,
    ::testing::Values(
        // The middle of 1004 (114 × 82): the role at the screen's centre.
        Entry{1004, 57, 41, 1004, 480 - 3680, 320 - 2656, 2, 0},
        // By 1001's left edge: the map's left border on the screen's.
        Entry{1001, 3, 10, 1001, 0, 320 - 672, 0, 0},
        // 2021 on 1007's tiles (88 × 68), at its bottom-right corner.
        Entry{2021, 85, 65, 1007, -(88 * 64 - 960), -(68 * 64 - 640), 2, 22025},
        // By 2020's top edge.
        Entry{2020, 24, 2, 2020, 480 - 1568, 0, 0, 0},
        // The siege map's middle.
        Entry{8800, 40, 30, 8800, 480 - 2592, 320 - 1952, 2, 88001}),
    [](const ::testing::TestParamInfo<Entry>& info) { return std::to_string(info.param.map); });

// Each weather map shows its weather on entry: the emitter of its kind and the overlay, grey
// for a strength other than 1; rain's ground splashes come as scene effects around the role.
struct WeatherEntry {
    int map;
    bool rain, snow;
    bool grey;  // the overlay's grey at 204; else white at 200
    bool splashes;
};

class WeatherEntryTest : public WorldEntryTest,
                         public ::testing::WithParamInterface<WeatherEntry> {};

TEST_P(WeatherEntryTest, TheMapsWeatherShowsOnEntry) {
    const WeatherEntry e = GetParam();
    startPeer("world-enter-" + std::to_string(e.map) + ".json");
    startClient();
    // The login load turns weather on only for an account that stored it on.
    engine::keyValueStore().setString("tester_CapabilitySet_WeatherEffects", "true");
    loginFromTheLoginScreen();
    ASSERT_TRUE(inTheWorld());
    ASSERT_EQ(GameScene_GetNowMapID(), e.map);
    const WeatherLayers layers = weatherLayers();
    EXPECT_EQ(layers.rain != nullptr, e.rain);
    EXPECT_EQ(layers.snow != nullptr, e.snow);
    ASSERT_TRUE(layers.overlay);
    EXPECT_EQ(layers.overlay->getParent(), worldLayer());
    EXPECT_EQ(layers.overlay->getLocalZOrder(), kWeatherZOrder);
    const engine::Color3B grey{128, 128, 128}, white{255, 255, 255};
    EXPECT_EQ(layers.overlay->getColor(), e.grey ? grey : white);
    EXPECT_EQ(layers.overlay->getOpacity(), e.grey ? 204 : 200);
    EXPECT_EQ(layers.surfaceTimer != 0, e.splashes);
    if (e.splashes) {
        // About one frame in twenty places a splash.
        run(3);
        int placed = 0;
        for (const auto& child : worldLayer()->getChildren())
            if (child->getLocalZOrder() > kMapNodeZOrder && child->getLocalZOrder() < kWeatherZOrder)
                ++placed;
        EXPECT_GT(placed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(WeatherMaps, WeatherEntryTest,
                         ::testing::Values(WeatherEntry{2006, true, false, true, true},
                                           WeatherEntry{1006, false, true, false, false},
                                           WeatherEntry{2005, false, false, true, false}),
                         [](const ::testing::TestParamInfo<WeatherEntry>& info) {
                             return std::to_string(info.param.map);
                         });

// Map 1004's fixed emitters exist on iOS builds only (the map scene's own tests run them on that
// platform setting): entering 1004 on the desktop builds none of the six.
TEST_F(WorldEntryTest, TheMapsFixedEmittersAreNotBuiltOffIos) {
    startPeer("world-enter-1004.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(inTheWorld());
    run(1.5);
    for (const auto& child : game_Map_Return()->getChildren()) {
        const int z = child->getLocalZOrder();
        for (const int y : {2423, 2774, 2874, 3179, 3344}) EXPECT_NE(z, 100 + y);
    }
    for (const auto& [id, timer] : Timer_GetAllInfo())
        EXPECT_EQ(timer.cinfo.find("场景粒子特效管理器"), std::string::npos);
}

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
