// The world map screen with synthetic touches on its real widgets, on the virtual clock: which
// world holds the current map, the need labels and locks, the bobbing head, the press outline
// and the hand-over of a tapped world.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/realm/Reincarnation.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/WorldMap.h"
#include "client/support/ScreenDataFixture.h"
#include "engine/input/Input.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/ui/Widget.h"

using namespace client;

namespace {

struct RichLine {
    engine::Node* widget;
    std::string text;
};

class WorldMapTest : public testsupport::ScreenDataFixture {
protected:
    WorldMapTest() : ScreenDataFixture("world_map.json") {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        for (const char* table : {"mydb_map_area_tbl", "mydb_map_qionglou_tbl", "mydb_rolllife_tbl"})
            loadDataTable(table);
        frameServices().richText = [this](engine::Node* w, const std::string& text,
                                          const std::string&, float) { rich.push_back({w, text}); };
        Player_Create(playerActorKey(1), 1);
        Player_SetMainRole(playerActorKey(1));
    }

    // Opens the screen on map and shows it in the running scene.
    engine::Node* open(int mapId) {
        GameScene_SetNowMapID(mapId);
        engine::Node* root = UI_WorldMap();
        if (root) scene->addChild(root);
        return root;
    }
    static engine::Node* widget(int tag) { return FindWidByTag(worldMapRoot(), tag); }
    static engine::Vec2 centre(int tag) { return ScreenDataFixture::centre(widget(tag)); }
    static const WorldMapWorld& world(int id) { return kWorldMapWorlds[static_cast<size_t>(id - 1)]; }
    static size_t bobbingTimers() {
        size_t n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo())
            if (t.cinfo.find("世界地图人物头像上下浮动") != std::string::npos) ++n;
        return n;
    }
    std::string richOn(int tag) const {
        std::string last;
        for (const RichLine& r : rich)
            if (r.widget == widget(tag)) last = r.text;
        return last;
    }

    std::vector<RichLine> rich;
};

TEST_F(WorldMapTest, TheFirstAreaThatListsTheMapDecidesTheWorld) {
    // Rows are met in id order here: 10 lists 2301 as a number, 20 lists 2301|2302 as text,
    // 30 lists 2302 again in another world, 40 puts 3000 in a world the screen does not show.
    writeTable("mydb_map_area_tbl", R"({
        "10": {"Worldid": 1, "GroupID": 2301},
        "20": {"Worldid": 3, "GroupID": "2301|2302"},
        "30": {"Worldid": 4, "GroupID": "2302"},
        "40": {"Worldid": 12, "GroupID": 3000}})");
    struct Case {
        int map;
        int world;
        int iconOn;  // the name widget that carries the icon; 0 for none
    };
    const Case cases[] = {
        {9999, 9, world(9).mapNameTag},  // no area at the first opening: world 9
        {2302, 3, 34300},                // the text's second piece; world 3's picture is its name
        {2301, 1, world(1).mapNameTag},  // the number, met first
        {9999, 1, world(1).mapNameTag},  // no area: the last world stays
        {3000, 12, 0},                   // a world off the page: no icon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        ASSERT_TRUE(open(c.map));
        EXPECT_EQ(worldMapCurrentWorld(), c.world);
        if (c.iconOn) {
            ASSERT_TRUE(worldMapPlayerIcon());
            EXPECT_EQ(worldMapPlayerIcon()->getParent(), widget(c.iconOn));
        } else {
            EXPECT_FALSE(worldMapPlayerIcon());
        }
        CloseUI_WorldMap();
    }
    EXPECT_TRUE(log.count("world 12 is not on the world map") == 1);
}

TEST_F(WorldMapTest, NeedsShowInRedWhenLockedInWhiteWhenReachedAndNotAtAllWithoutNeed) {
    // The shipped needs: world 1 none, world 2 level 1, world 3 level 2, world 4 level 3.
    g_setReincarnateLevel(2);
    writeTable("mydb_map_qionglou_tbl", R"({
        "1": {"Worldid": 1, "Relv": 0}, "2": {"Worldid": 2, "Relv": 1},
        "3": {"Worldid": 3, "Relv": 2}, "4": {"Worldid": 4, "Relv": 3},
        "5": {"Worldid": 4, "Relv": 0}})");
    ASSERT_TRUE(open(1001));
    struct Case {
        int world;
        bool open;
        std::string label;  // empty: label and background hidden
    };
    const Case cases[] = {
        {1, true, ""},
        {2, true, "</F1,18,255-255-255-255,noneF/>一转"},
        {3, true, "</F1,18,255-255-255-255,noneF/>二转"},  // equal to the level
        {4, false, "</F1,18,252-0-0-255,noneF/>三转"},     // the first row met decides
        {5, false, ""},                                    // no row: locked, nothing shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        const WorldMapWorld& w = world(c.world);
        EXPECT_EQ(static_cast<engine::Widget*>(widget(w.btnTag))->isTouchEnabled(), c.open);
        EXPECT_TRUE(wears(widget(w.backImgTag), c.open ? ShaderKey::Close : ShaderKey::GH));
        EXPECT_EQ(widget(w.needLevTag)->isVisible(), !c.label.empty());
        EXPECT_EQ(widget(w.needLevBackTag)->isVisible(), !c.label.empty());
        EXPECT_EQ(richOn(w.needLevTag), c.label);
    }
    EXPECT_TRUE(log.count("world 5 has no reincarnation need; it stays locked") == 1);
    EXPECT_EQ(widget(2889)->getLocalZOrder(), 9999);
    EXPECT_EQ(widget(21266)->getLocalZOrder(), 9999);
    EXPECT_EQ(widget(40582)->getLocalZOrder(), 99999);
}

TEST_F(WorldMapTest, TheHeadBobsTenPixelsAndItsTimerEndsOnTheTickAfterTheClose) {
    ASSERT_TRUE(open(9999));
    engine::Node* icon = worldMapPlayerIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(static_cast<engine::Sprite*>(icon)->getFile(),
              "res/UIEditor/zerarurezudare/map/dt_09.png");
    const engine::Size parent = icon->getParent()->getContentSize();
    const float baseY = parent.height / 2 + icon->getContentSize().height / 2 + 10;
    EXPECT_FLOAT_EQ(icon->getPositionX(), parent.width / 2 - 10);
    float low = baseY, high = baseY;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        low = std::min(low, icon->getPositionY());
        high = std::max(high, icon->getPositionY());
    }
    EXPECT_NEAR(high - baseY, 10, 0.1);
    EXPECT_NEAR(baseY - low, 10, 0.1);

    EXPECT_EQ(bobbingTimers(), 1u);
    CloseUI_WorldMap();
    EXPECT_FALSE(worldMapRoot());
    EXPECT_EQ(bobbingTimers(), 1u) << "the close leaves the timer to end by itself";
    frames(1);
    EXPECT_EQ(bobbingTimers(), 0u);

    // Another look: the other head picture.
    Player_Create(playerActorKey(1), 2);
    ASSERT_TRUE(open(9999));
    EXPECT_EQ(static_cast<engine::Sprite*>(worldMapPlayerIcon())->getFile(),
              "res/UIEditor/zerarurezudare/map/dt_09_02.png");
}

TEST_F(WorldMapTest, APressOutlinesTheWorldAndOnlyAReleaseOnItHandsTheWorldOver) {
    g_setReincarnateLevel(0);
    engine::Ref<engine::Node> root = open(1001);
    ASSERT_TRUE(root);
    EXPECT_FALSE(UI_WorldMap()) << "a second opening gives nothing";
    EXPECT_EQ(worldMapRoot(), root.get());

    // A press that ends away from the button: the outline comes and goes, nothing opens.
    const WorldMapWorld& w1 = world(1);
    engine::input().touchBegan(0, centre(w1.btnTag));
    EXPECT_TRUE(wears(widget(w1.backImgTag), ShaderKey::MB_Blue));
    engine::input().touchMoved(0, {2000, 2000});
    EXPECT_TRUE(wears(widget(w1.backImgTag), ShaderKey::MB_Blue));
    engine::input().touchEnded(0, {2000, 2000});
    EXPECT_TRUE(wears(widget(w1.backImgTag), ShaderKey::Close));
    EXPECT_EQ(worldMapRoot(), root.get());

    // A locked world (world 2 needs level 1) takes no touch.
    engine::input().tap(centre(world(2).btnTag));
    EXPECT_EQ(worldMapRoot(), root.get());
    EXPECT_EQ(worldMapCurrentWorld(), 9);

    // A tap on an open world: the screen closes and the world is kept for the map screen.
    engine::input().tap(centre(w1.btnTag));
    EXPECT_FALSE(worldMapRoot());
    EXPECT_FALSE(root->getParent());
    EXPECT_EQ(worldMapCurrentWorld(), 1);

    // The close button closes; the world stays for the next opening.
    ASSERT_TRUE(open(9999));
    EXPECT_EQ(worldMapCurrentWorld(), 1);
    engine::input().tap(centre(kWorldMapCloseTag));
    EXPECT_FALSE(worldMapRoot());
}

}  // namespace
