// The map's scenery and tile streaming: decorations and portals as their rows say, the sky
// tower's hidden floor, the scene particles near the main role, the tile pool laid from the
// tile-set owner with its window, parking and per-slot load generations, the still-camera skip,
// the frame rate by particle level, and the template purge between maps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/effects/Animation.h"
#include "client/effects/Particles.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/Timer.h"
#include "client/mapplace/Spawns.h"
#include "client/instances/InstanceScreens.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/MapScene.h"
#include "client/world/World.h"
#include "engine/core/Director.h"
#include "engine/core/MainQueue.h"
#include "engine/node/Sprite.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

class MapSceneTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        loadDataTable("mydb_mapgate_tbl");
        loadEffectAniTable();
        engine::textureCache().removeAll();
        // The still images the shipped decorations name.
        for (const char* image : {"xy_01", "xy_02", "45001_A", "45002_A"})
            writePng(std::string("res/map/MapEff/") + image + ".png");
    }
    void TearDown() override {
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
        MapTablesFixture::TearDown();
    }

    // The world on a map, its layer in the running scene, the scenery built by the switch.
    void enter(int mapId) {
        if (!worldLayer()) {
            scene->addChild(createWorld(mapId, 10, 10, playerActorKey(1)));
            return;
        }
        switchTo(mapId);
    }
    static void switchTo(int mapId) {
        ASSERT_TRUE(GameScene_SetMap(mapId));
    }
    static void loadTiles() {
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
    }
    // The file a slot's sprite shows, empty for none.
    static std::string shown(int column, int row) {
        auto* sprite = dynamic_cast<engine::Sprite*>(Map_GetTileSprite(column, row));
        if (!sprite || !sprite->getTexture()) return {};
        return sprite->getTexture()->key();
    }
    void writeObjects(int64_t file, const std::string& entries, int count) {
        writeModule(std::to_string(file) + "_Obj",
                    "{\"Count\": " + std::to_string(count) + ", \"Group\": [" + entries + "]}");
    }
    static std::string entry(int type, const std::string& path, int x, int y, int light,
                             double shine, int water, int zorder, int tag) {
        return "{\"Type\": " + std::to_string(type) + ", \"Path\": \"" + path +
               "\", \"Point_X\": " + std::to_string(x) + ", \"Point_Y\": " + std::to_string(y) +
               ", \"Light\": " + std::to_string(light) + ", \"Shine\": " + std::to_string(shine) +
               ", \"Water\": " + std::to_string(water) + ", \"Zorder\": " +
               std::to_string(zorder) + ", \"Tag\": " + std::to_string(tag) + "}";
    }
    static size_t timersNamed(const std::string& comment) {
        size_t n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo())
            if (t.cinfo.find(comment) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(MapSceneTest, DecorationsFollowEveryFieldOfTheirEntries) {
    writePng("res/map/MapEff/t.png", 100, 80);
    writeMap(9101, 40, 30);  // 2560 × 1920 pixels
    writeObjects(9101,
                 entry(1, "Effect_Action/huoyan", 300, 400, 1, 0, 0, 1, 7) + "," +
                     entry(0, "res/map/MapEff/t.png", 50, 60, 0, 0, 0, 2, 8) + "," +
                     entry(0, "res/map/MapEff/none.png", 1, 1, 0, 1, 1, 0, 9) + "," +
                     entry(1, "Effect_Action/no_such", 1, 1, 0, 0, 0, 0, 10) + "," +
                     entry(0, "../outside.png", 1, 1, 0, 0, 0, 0, 11) + "," +
                     entry(0, "res/map/MapEff/t.png", 70, 90, 0, 0, 0, 0, 12) + "," +
                     entry(0, "res/map/MapEff/t.png", 70, 90, 0, 1, 0, 0, 13) + "," +
                     entry(0, "res/map/MapEff/t.png", 70, 90, 0, 0, 1, 0, 14),
                 8);
    addMapRows(R"({"9101": {"MapName": "t", "MapFileName": 9101}})");
    enter(9101);

    engine::Node* fire = Map_GetObjectNode(0);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getParent(), game_Map_Return());
    EXPECT_EQ(fire->getTag(), 7);
    EXPECT_EQ(fire->getLocalZOrder(), 100 + 400 + 256 + 185) << "sorted with the actors, raised";
    EXPECT_EQ(fire->getPosition(), engine::Vec2(300, 1920 - 400 + 185));
    auto* frame = dynamic_cast<engine::Sprite*>(fire->getChildByTag(1));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getBlendFunc(), engine::BlendFunc::additive());

    engine::Node* still = Map_GetObjectNode(1);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getLocalZOrder(), 10000) << "above everything of the map node";
    EXPECT_EQ(still->getPosition(), engine::Vec2(50, 1920 - 60));
    EXPECT_EQ(still->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(still)->getBlendFunc(), engine::BlendFunc());

    // A missing image, an animation the frame tables lack and a path outside the resources
    // leave their places empty, one line each; the next entry is built all the same.
    EXPECT_EQ(Map_GetObjectNode(2), nullptr);
    EXPECT_EQ(Map_GetObjectNode(3), nullptr);
    EXPECT_EQ(Map_GetObjectNode(4), nullptr);
    EXPECT_EQ(log.count("is missing; nothing built"), 3);
    ASSERT_NE(Map_GetObjectNode(5), nullptr);
    EXPECT_EQ(Map_GetObjectNode(5)->getLocalZOrder(), 11) << "beneath the actors";
    EXPECT_EQ(Map_FindObjectByTag(12), Map_GetObjectNode(5));
    EXPECT_EQ(Map_FindObjectByTag(9), nullptr);
    EXPECT_EQ(Map_GetObjectNode(5)->getShaderProgram(), nullptr);

    // Unlit and shining: the shine look; water: the ripple, a look of its own.
    ASSERT_NE(Map_GetObjectNode(6), nullptr);
    ASSERT_NE(Map_GetObjectNode(7), nullptr);
    EXPECT_NE(Map_GetObjectNode(6)->getShaderProgram(), nullptr);
    EXPECT_NE(Map_GetObjectNode(7)->getShaderProgram(), nullptr);
    EXPECT_NE(Map_GetObjectNode(6)->getShaderProgram(), Map_GetObjectNode(7)->getShaderProgram());

    Map_HideAllObjects();
    EXPECT_FALSE(fire->isVisible());
    EXPECT_FALSE(still->isVisible());
}

TEST_F(MapSceneTest, ALitShiningDecorationPulsesEveryStepUntilTheMapSwitch) {
    writePng("res/map/MapEff/t.png");
    writeMap(9102, 40, 30);
    writeObjects(9102, entry(0, "res/map/MapEff/t.png", 64, 64, 1, 2, 0, 0, 1), 1);
    addMapRows(R"({"9102": {"MapName": "t", "MapFileName": 9102}})");
    enter(9102);
    engine::Node* node = Map_GetObjectNode(0);
    ASSERT_NE(node, nullptr);
    auto opacity = [](double phase) { return static_cast<int>((std::sin(phase) + 1) / 2 * 255); };
    EXPECT_EQ(node->getOpacity(), opacity(1));

    // Shine 2: a step every 0.16 / 2 = 0.08 s: the first frame of 0.01 s at or past it.
    std::vector<int> seen{node->getOpacity()};
    std::vector<int> stepFrames;
    for (int i = 1; i <= 45; ++i) {
        frames(1, 0.01f);
        if (seen.back() != node->getOpacity()) {
            seen.push_back(node->getOpacity());
            stepFrames.push_back(i);
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{opacity(1), opacity(1.1), opacity(1.2), opacity(1.3),
                                      opacity(1.4), opacity(1.5)}));
    ASSERT_EQ(stepFrames.size(), 5u);
    for (size_t i = 1; i < stepFrames.size(); ++i) {
        EXPECT_GE(stepFrames[i] - stepFrames[i - 1], 8);
        EXPECT_LE(stepFrames[i] - stepFrames[i - 1], 9);
    }

    switchTo(1001);
    EXPECT_EQ(timersNamed("地图装饰闪烁"), 0u) << "the pulse ends with its decoration";
}

TEST_F(MapSceneTest, TheSkyTowerFloorFourteenShowsNoDecorationsWhileItsFlagIsSet) {
    enter(7114);
    EXPECT_NE(Map_GetObjectNode(0), nullptr);
    setTTT_DisplayNpc(true);
    switchTo(7114);
    EXPECT_EQ(Map_GetObjectNode(0), nullptr);
    EXPECT_EQ(Map_GetObjectNode(1), nullptr);
    // Other maps are not touched by the flag.
    switchTo(2021);
    EXPECT_NE(Map_GetObjectNode(0), nullptr);
}

TEST_F(MapSceneTest, PortalsComeFromTheGateRowsOfTheMapWhateverFormTheMapIdHas) {
    enter(8800);
    engine::Node* portal = Map_GetPortalNode(88001);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->getTag(), 100);
    EXPECT_EQ(portal->getLocalZOrder(), 21);
    EXPECT_EQ(portal->getPosition(), engine::Vec2(64 * 40, 60 * 64 - 64 * 16));
    // The gate decorations carry their gate monster's id.
    EXPECT_NE(Map_FindObjectByTag(45001), nullptr);
    EXPECT_NE(Map_FindObjectByTag(45002), nullptr);

    std::filesystem::create_directories(update_ / "res" / "config");
    std::ofstream(update_ / "res" / "config" / "mydb_mapgate_tbl.json")
        << R"({"1": {"SrcMapID": "1001", "DstMapID": 1004, "SPointX": 3, "SPointY": 4,
                     "PortalID": 1},
               "2": {"SrcMapID": 1001, "DstMapID": 1004, "SPointX": 5, "SPointY": 6,
                     "PortalID": 77}})";
    loadDataTable("mydb_mapgate_tbl");
    switchTo(1001);
    EXPECT_EQ(Map_GetPortalNode(88001), nullptr) << "the previous map's portal went";
    ASSERT_NE(Map_GetPortalNode(1), nullptr) << "a text map id is read as its number";
    EXPECT_EQ(Map_GetPortalNode(1)->getPosition(), engine::Vec2(192, 20 * 64 - 256));
    EXPECT_EQ(Map_GetPortalNode(2), nullptr) << "no Effect_Action/77 in the frame tables";
    EXPECT_EQ(log.count("portal 2: animation"), 1);
}

TEST_F(MapSceneTest, OnIosTheSceneParticlesLiveWhileTheMainRoleIsNearThem) {
    engine::setTargetPlatform(engine::TargetPlatform::IPhone);
    enter(1004);
    const ActorKey role = Player_GetMainRole();
    // The waterfall foot at (3786, 2423): cell (59, 37) is on it.
    Player_SetPos(role, 59, 37);
    frames(1, 1.01f);
    auto emitters = [] {
        int n = 0;
        for (const auto& child : game_Map_Return()->getChildren())
            if (child->getLocalZOrder() == 100 + 2423) ++n;
        return n;
    };
    EXPECT_EQ(emitters(), 1);
    frames(1, 1.01f);
    EXPECT_EQ(emitters(), 1) << "kept, not made again";
    Player_SetPos(role, 2, 2);
    frames(1, 1.01f);
    EXPECT_EQ(emitters(), 0);
    EXPECT_EQ(timersNamed("场景粒子特效管理器"), 1u);
    switchTo(1004);
    EXPECT_EQ(timersNamed("场景粒子特效管理器"), 1u) << "started once for the run";
}

TEST_F(MapSceneTest, ABorrowerDrawsItsOwnersTilesAndLoadsNoFileTwice) {
    enter(2021);
    EXPECT_EQ(Map_GetMapSrc(), 1007);
    EXPECT_EQ(Map_GetSize(), engine::Size(88 * 64, 68 * 64));
    Map_Render({0, 0}, 512, 1);
    EXPECT_EQ(Map_GetTileSlot(0, 0)->path, "res/map/1007_New/W0H0.jpg");
    EXPECT_EQ(Map_GetTileSlot(1, 2)->path, "res/map/1007_New/W1H2.jpg");
    EXPECT_EQ(Map_GetTileSprite(0, 0)->getPosition(), engine::Vec2(0, 640));
    EXPECT_EQ(Map_GetTileSprite(1, 2)->getPosition(), engine::Vec2(512, 640 - 1024));
    EXPECT_EQ(Map_GetTileSprite(0, 0)->getTag(), 1 + 10000 + 12345);
    EXPECT_EQ(Map_GetTileSprite(3, 3)->getTag(), 4 + 40000 + 12345);

    std::vector<std::string> seen;
    setRequireObserver([&seen](const std::string& path, int) { seen.push_back(path); });
    switchTo(1007);
    switchTo(2021);
    EXPECT_TRUE(seen.empty()) << "the owner's tables were loaded with the borrower";
    setRequireObserver(nullptr);
}

TEST_F(MapSceneTest, TheTileWindowParksTheColumnsPastTheMap) {
    writeMap(9103, 100, 40);  // 13 tile columns, the last one half a tile
    addMapRows(R"({"9103": {"MapName": "t", "MapFileName": 9103}})");
    enter(9103);
    ASSERT_EQ(Map_TilePoolColumns(), 4);
    ASSERT_EQ(Map_TilePoolRows(), 4);

    // The right edge: columns 10 to 13; 13 is past the map.
    Map_Render({-5440, 0}, 512, 1);
    EXPECT_EQ(Map_GetTileSlot(2, 0)->path, "res/map/9103_New/W12H0.jpg");
    EXPECT_EQ(Map_GetTileSprite(2, 0)->getPosition(), engine::Vec2(12 * 512 - 5440, 640));
    EXPECT_EQ(Map_GetTileSlot(3, 0)->position, engine::Vec2(-1512, -1512));
    EXPECT_EQ(Map_GetTileSprite(3, 0)->getPosition(), engine::Vec2(-1512, -1512));

    // Aligned on a tile: the window is 3 wide and 3 high, so the last column and row park.
    Map_Render({-512, -512}, 512, 1);
    EXPECT_EQ(Map_GetTileSlot(0, 0)->path, "res/map/9103_New/W1H1.jpg");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Map_GetTileSprite(3, i)->getPosition(), engine::Vec2(-1000, 0));
        EXPECT_EQ(Map_GetTileSprite(i, 3)->getPosition(), engine::Vec2(-1000, 0));
    }
    // A parked slot is moved again when next used.
    Map_Render({-600, -600}, 512, 1);
    EXPECT_EQ(Map_GetTileSprite(3, 0)->getPosition(), engine::Vec2(4 * 512 - 600, 640 - (512 - 600)));
}

TEST_F(MapSceneTest, ALateCompletionNeverLandsInASlotGivenAnotherTile) {
    writeMap(9104, 40, 30);
    addMapRows(R"({"9104": {"MapName": "t", "MapFileName": 9104}})");
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 4; ++r)
            if (c != 1) writePng("res/map/9104_New/W" + std::to_string(c) + "H" + std::to_string(r) + ".jpg");
    enter(9104);
    const std::string w0 = engine::files().fullPath("res/map/9104_New/W0H0.jpg");
    const std::string before = shown(0, 0);

    // Slot (0, 0) asks for W0H0, then within the same load time for W1H0, which fails: the
    // W0H0 completion belongs to an older request and is dropped.
    Map_Render({0, 0}, 512, 1);
    Map_Render({-512, 0}, 512, 1);
    loadTiles();
    EXPECT_EQ(shown(0, 0), before) << "the slot keeps what it showed";
    EXPECT_EQ(Map_GetTileSlot(0, 0)->generation, 2u);

    // One tile over and back: only the last request counts, and the slot ends right.
    Map_Render({0, 0}, 512, 1);
    Map_Render({-512, 0}, 512, 1);
    Map_Render({0, 0}, 512, 1);
    loadTiles();
    EXPECT_EQ(engine::files().fullPath(shown(0, 0)), w0);
    EXPECT_EQ(Map_GetTileSlot(0, 0)->generation, 5u);

    // Generations go on across map switches, so a load from the map before is dropped too.
    Map_Render({-1024, 0}, 512, 1);
    switchTo(9104);
    Map_Render({0, 0}, 512, 1);
    EXPECT_EQ(Map_GetTileSlot(0, 0)->generation, 7u);
    loadTiles();
    EXPECT_EQ(engine::files().fullPath(shown(0, 0)), w0);
}

TEST_F(MapSceneTest, AStillCameraLaysTheTilesOnceAfterAMapSwitch) {
    enter(1004);
    Map_Render({-100, -100}, 512, 1);
    switchTo(1001);
    Map_Render({-100, -100}, 512, 1);
    EXPECT_EQ(Map_GetTileSlot(0, 0)->path, "res/map/1001_New/W0H0.jpg");
    EXPECT_EQ(Map_GetTileSprite(0, 0)->getPosition(), engine::Vec2(-100, 740));
    // The next still frame does nothing: a sprite moved by hand stays where it was put.
    Map_GetTileSprite(0, 0)->setPosition(1, 1);
    Map_Render({-100, -100}, 512, 1);
    EXPECT_EQ(Map_GetTileSprite(0, 0)->getPosition(), engine::Vec2(1, 1));
    // Back onto the same map with the same offset still lays them.
    switchTo(1001);
    Map_Render({-100, -100}, 512, 1);
    EXPECT_EQ(Map_GetTileSprite(0, 0)->getPosition(), engine::Vec2(-100, 740));
}

TEST_F(MapSceneTest, TheParticleLevelPicksTheFrameRateEveryFrame) {
    enter(1004);
    auto& director = engine::Director::instance();
    Map_Render({0, 0}, 512, 1);
    EXPECT_EQ(Map_AppliedFrameRate(), 60);
    Particle_SetLevel(0);
    Map_Render({0, 0}, 512, 1);  // a still frame still checks
    EXPECT_EQ(Map_AppliedFrameRate(), 30);
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 30);
    Particle_SetLevel(1);
    Map_Render({0, 0}, 512, 1);
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
}

TEST_F(MapSceneTest, TheNextMapPurgesWhatTheTemplatesOfTheMapBeforeLeftUnused) {
    writePng("res/map/MapEff/unused.png");
    enter(1001);  // no spawns: nothing kept
    EXPECT_TRUE(Map_KeptTemplates().empty());
    ASSERT_TRUE(engine::textureCache().addImage("res/map/MapEff/unused.png"));
    switchTo(1004);
    EXPECT_EQ(engine::textureCache().find("res/map/MapEff/unused.png"), nullptr)
        << "the clearing of the actors frees what no node uses on every switch";
    ASSERT_TRUE(engine::textureCache().addImage("res/map/MapEff/unused.png"));
    const std::vector<int64_t> kept = Map_KeptTemplates();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept, Map_SpawnTemplates(*Map_Monster_System().find(1004)));
    switchTo(1001);
    EXPECT_EQ(engine::textureCache().find("res/map/MapEff/unused.png"), nullptr);
    EXPECT_TRUE(Map_KeptTemplates().empty());
}

TEST_F(MapSceneTest, AMapSwitchRemovesThePreviousScenery) {
    enter(1004);
    Map_Render({0, 0}, 512, 1);
    engine::NodeHandle tile(Map_GetTileSprite(0, 0));
    engine::NodeHandle fire(Map_GetObjectNode(0));
    ASSERT_TRUE(tile.hasParent());
    ASSERT_TRUE(fire.hasParent());
    switchTo(1001);
    EXPECT_FALSE(tile.hasParent());
    EXPECT_FALSE(fire.hasParent());
    EXPECT_EQ(Map_GetTileSlot(0, 0)->path, "ept");
    EXPECT_EQ(Map_GetTileSprite(0, 0)->getPosition(), engine::Vec2(-500, -500));
    EXPECT_EQ(Map_GetTileSprite(0, 0)->getParent(), worldLayer());
}

}  // namespace
