// The world scene: world creation and its node tree and timers, the map switch's observable
// steps by map, the unloadable map that leaves the world as it was, the prologue exit's
// delayed request, and the frame loop's camera and HUD step on the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "client/effects/Weather.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoPotion.h"
#include "client/hud/PlayerHead.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/DropsManager.h"
#include "client/quests/QuestHud.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapLoading.h"
#include "client/world/World.h"
#include "engine/platform/Platform.h"

using namespace client;

namespace {

// The main role that enter() puts in the world, and a second player who stands for everyone a map
// switch has to remove.
const ActorKey kRole = playerActorKey(70001);
const ActorKey kOther = playerActorKey(70002);

class GameSceneTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        loadDataTable("mydb_InstanceInfo_tbl");
        // The hooks are one shared object, so a copy is kept. The frame loop test fills them with
        // lambdas that refer to its own local variables.
        saved_ = worldHudHooks();
    }
    void TearDown() override {
        // Put back before the base teardown, because by now the locals those lambdas refer to are
        // gone and a call through them would read dead memory.
        worldHudHooks() = saved_;
        MapTablesFixture::TearDown();
    }
    // The timers whose record names the comment.
    static int timersNamed(const std::string& comment) {
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) {
            // The marker in front of the comment makes the match a whole one: a timer whose longer
            // comment merely ends in the same words is not counted.
            if (t.cinfo.ends_with("注释" + comment)) ++n;
        }
        return n;
    }
    // The world on a map with the main role and one other actor.
    void enter(int map, int x = 20, int y = 20) {
        ASSERT_TRUE(createWorld(map, x, y, kRole));
        Player_AddPlayer(kOther, Actor_Data{});
    }

    WorldHudHooks saved_;
};

TEST_F(GameSceneTest, TheWorldUnitsConvertBetweenMapScreenAndCell) {
    ASSERT_TRUE(GameScene_SetMap(1004));  // 114 × 82 cells: mapH 5248
    // The top-down offset and the node's own y are stored as given, neither derived from the
    // other, which is why 12.5 need not agree with -50.
    GameScene_PlaceMapNode({-100, -50}, 12.5f);
    EXPECT_EQ(GameScene_GetRender_Map().x, -100);
    EXPECT_EQ(GameScene_GetRender_Map_RealY(), 12.5f);
    const engine::Vec2 px{164, 90};
    // Top-down screen is the map pixel plus the offset: 164 - 100 = 64 and 90 - 50 = 40. The next
    // form counts y from the bottom of the 640 high screen, 640 - 40 = 600, and the map node's
    // form counts it from the bottom of the map, 5248 - 90 = 5158.
    EXPECT_EQ(mapPixelToScreenTopDown(px), (engine::Vec2{64, 40}));
    EXPECT_EQ(mapPixelToScreen(px), (engine::Vec2{64, 640 + 50 - 90}));
    EXPECT_EQ(mapPixelToMapNode(px), (engine::Vec2{164, 5248 - 90}));
    EXPECT_EQ(touchToMapPixel(mapPixelToScreen(px)), px);
    EXPECT_EQ(mapPixelToCell(px), (Cell{2, 1}));
    // A cell holds its first pixel but not its last border: 63.9 is still column 0, while 64 is
    // already row 1.
    EXPECT_EQ(mapPixelToCell({63.9f, 64}), (Cell{0, 1}));
    // Cells round down, not towards zero. Cutting off the fraction would put -1 in cell 0 and -65
    // in cell -1, mixing places off the map with its first row and column.
    EXPECT_EQ(mapPixelToCell({-1, -65}), (Cell{-1, -2}));
    EXPECT_EQ(cellCentre(2, 1), (engine::Vec2{160, 96}));
    EXPECT_EQ(GameScene_GetMapLogicSize(), 64);
    EXPECT_EQ(GameScene_GetMapTiledSize(), 512);
}

TEST_F(GameSceneTest, CreatingTheWorldBuildsItsTreeTimersAndMainRoleOnce) {
    Save_Local_Data(0, "Cheat", "True");
    // Cleared here so that the true seen after createWorld can only have been set during the
    // creation.
    Is_Debug_Mode = false;
    engine::Node* layer = createWorld(1004, 57, 41, kRole);
    ASSERT_TRUE(layer);
    EXPECT_TRUE(Is_Debug_Mode);
    EXPECT_EQ(layer->getContentSize().width, engine::visibleSize().width);
    ASSERT_TRUE(game_Map_Return());
    EXPECT_EQ(game_Map_Return()->getParent(), layer);
    EXPECT_EQ(game_Map_Return()->getLocalZOrder(), kMapNodeZOrder);
    engine::Node* tap = layer->getChildByName("tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->getLocalZOrder(), kTapLayerZOrder);
    EXPECT_EQ(game_MainLayer_Return(), layer);

    // Without a key the call gives the main role, which stands at the cell passed to createWorld.
    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    EXPECT_EQ(Player_GetMainRole(), kRole);
    EXPECT_EQ(role->sex, 1);
    EXPECT_EQ(role->LogicPos->x, 57);
    EXPECT_FALSE(b_GameBegin.has_value()) << "the first entry of the run clears the mark";
    EXPECT_TRUE(autoPotionTimerId().has_value()) << "the potion timer runs for the run";
    EXPECT_EQ(GetMapName(), "新手村大");
    EXPECT_EQ(GameScene_GetNowMapID(), 1004);
    // Creating the world does not mark its map as loaded; that takes the separate
    // GameScene_MapLoaded call at the end of the test.
    EXPECT_FALSE(GameScene_IsMapLoaded());
    EXPECT_EQ(timersNamed(kFrameLoopComment), 1);
    EXPECT_EQ(timersNamed("捡东西"), 1);
    EXPECT_EQ(timersNamed("检测家族搜集任务的物品个数"), 1);

    // A second start of the frame loop starts nothing.
    GameScene_Render();
    EXPECT_EQ(timersNamed(kFrameLoopComment), 1);
    GameScene_MapLoaded();
    EXPECT_TRUE(GameScene_IsMapLoaded());
}

TEST_F(GameSceneTest, AMapThatCannotBeLoadedLeavesTheWorldAsItWas) {
    // Each row fails in its own way: 7778 has a file name that is no number, 7779 names a file
    // with no modules, and 9001 and 9002 point at each other, so following them never reaches a
    // map. 7777 is left without a row.
    addMapRows(R"({"7778": {"MapName": "t", "MapFileName": "7778a"},
                   "7779": {"MapName": "t", "MapFileName": 9999},
                   "9001": {"MapName": "t", "MapFileName": 9001},
                   "9002": {"MapName": "t", "MapFileName": 9002}})");
    writeMap(9001, 20, 20, 9002);
    writeMap(9002, 20, 20, 9001);
    // At the first entry nothing is built, so that a later entry builds the world once.
    EXPECT_FALSE(createWorld(7777, 5, 5, kRole));
    EXPECT_FALSE(worldLayer());
    EXPECT_TRUE(Player_GetAllPlayers().empty());
    EXPECT_EQ(GameScene_FrameTimer(), 0);
    EXPECT_EQ(log.count("map 7777 (file none (no row)) cannot be loaded"), 1);
    errors.clear();

    enter(1004);
    SetVisibleUI_UI_Mission_List(true);
    GameScene_MapLoaded();
    // Entering a map may itself clear the drop lists, so the count is taken after it and the
    // refused switches are held to this figure.
    const int cleared = DropsManager::get_instance().listsCleared();
    engine::Node* mapNode = game_Map_Return();
    struct Case {
        int map;
        // The file as the message prints it: a text value keeps its quotes, a number is bare, and
        // a missing row has its own wording.
        const char* file;
    };
    for (const Case& c : {Case{7777, "none (no row)"}, Case{7778, "\"7778a\""},
                          Case{7779, "9999"}, Case{9001, "9001"}}) {
        SCOPED_TRACE(c.map);
        errors.clear();
        // Lowered before each attempt, so a refused switch that raised it would show.
        ChangeMap = false;
        EXPECT_FALSE(GameScene_SetMap(c.map));
        EXPECT_EQ(GameScene_GetNowMapID(), 1004);
        EXPECT_TRUE(GameScene_IsMapLoaded());
        EXPECT_FALSE(ChangeMap);
        EXPECT_EQ(Player_GetAllPlayers().size(), 2u);
        EXPECT_EQ(game_Map_Return(), mapNode);
        EXPECT_EQ(DropsManager::get_instance().listsCleared(), cleared);
        EXPECT_EQ(GetMapName(), "新手村大");
        const std::string line = "map " + std::to_string(c.map) + " (file " + c.file +
                                 ") cannot be loaded; the world stays on map 1004";
        EXPECT_EQ(log.count(line), 1);
        ASSERT_FALSE(errors.empty());
        // The loader may report errors of its own first, so this line has to be the last one and
        // not the only one.
        EXPECT_EQ(errors.back(), line);
    }
}

TEST_F(GameSceneTest, TheSwitchAppliesTheNewMapsRules) {
    loadWeatherCfgModule();
    enter(1004);
    struct Case {
        int map;
        int hudMode;
        bool trackerHidden;
        bool towerFlagKept;
    };
    // The cases share one world, and each switch starts from the map before it. The order matters
    // for the weather: 8800 comes right after 1006 and so also shows that the snow is taken away
    // again.
    for (const Case& c : {Case{8019, kHudModeBattle, true, false},
                          Case{1006, kHudModeCity, false, false},
                          Case{8800, kHudModeField, true, false},
                          Case{7114, kHudModeField, false, true},
                          Case{2021, kHudModeField, false, false},
                          Case{6201, kHudModeBattle, true, false}}) {
        SCOPED_TRACE(c.map);
        // Everything the switch is expected to change is set up anew in each pass, since the
        // previous switch has removed the other player, turned the role to 0 and dropped the rain.
        Player_AddPlayer(kOther, Actor_Data{});
        Player_GetPlayers(kRole)->FaceTo = 4;
        SetVisibleUI_UI_Mission_List(true);
        setTTT_DisplayNpc(true);
        Weather_Setting("rain", 3);
        ChangeMap = false;
        const int cleared = DropsManager::get_instance().listsCleared();

        ASSERT_TRUE(GameScene_SetMap(c.map));
        EXPECT_EQ(GameScene_GetNowMapID(), c.map);
        EXPECT_TRUE(ChangeMap);
        EXPECT_EQ(MainUi_selectedType(), c.hudMode);
        EXPECT_EQ(GetMapName(), findMapInfo(c.map)->MapName);
        EXPECT_EQ(GetVisibleUI_UI_Mission_List(), !c.trackerHidden);
        EXPECT_EQ(getTTT_DisplayNpc().has_value(), c.towerFlagKept);
        // The map's own weather, snow on 1006 and none elsewhere among these.
        EXPECT_EQ(weatherLayers().snow != nullptr, c.map == 1006);
        EXPECT_FALSE(weatherLayers().rain);
        // Every actor but the main role gone; the role faces up and redraws its mount layer.
        EXPECT_EQ(Player_GetAllPlayers().size(), 1u);
        EXPECT_EQ(Player_GetPlayers()->FaceTo, 0);
        EXPECT_EQ(Player_GetPlayers()->Last_FLY_ID, Player_GetPlayers()->FLY_ID)
            << "the forced mount layer was redrawn with the facing";
        EXPECT_EQ(DropsManager::get_instance().listsCleared(), cleared + 1);
        const std::string music = "res/sound/" + findMapInfo(c.map)->MapMusic + ".mp3";
        // The log is not emptied between cases, so a count of one also needs each map here to have
        // music that no earlier case asked for.
        EXPECT_EQ(log.count(music), 1) << "the map's music is asked for";
    }
    EXPECT_TRUE(game_Map_Return()) << "one map node for the run";
    EXPECT_EQ(log.count("for its beast hunt"), 0) << "6201's hunt has its instance row";
}

TEST_F(GameSceneTest, LeavingThePrologueAsksForTheMainCityHalfASecondAfterTheLoadingScreen) {
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/loading_2.json"),
              1);
    enter(kPrologueMap);
    PushUI(UI_Loading_2());
    ASSERT_TRUE(Is_Loading_2());
    ASSERT_TRUE(GameScene_SetMap(1004));
    // Sixty frames are one second, twice the delay: a wait counted from the switch, not from the
    // closing of the screen, would have sent the request by now.
    frames(60);
    EXPECT_EQ(socket.count(make_cmd(9, 94)), 0) << "never while the loading screen is open";
    CloseUI_Loading_2();
    frames(24);  // 0.4 s
    EXPECT_EQ(socket.count(make_cmd(9, 94)), 0);
    // 36 frames since the closing, 0.6 s, which is past the half second. The 120 frames after that
    // show that the request is not repeated.
    frames(12);
    EXPECT_EQ(socket.count(make_cmd(9, 94)), 1);
    frames(120);
    EXPECT_EQ(socket.count(make_cmd(9, 94)), 1);

    // Any other way into 1004 asks for nothing.
    ASSERT_TRUE(GameScene_SetMap(1006));
    ASSERT_TRUE(GameScene_SetMap(1004));
    frames(120);
    EXPECT_EQ(socket.count(make_cmd(9, 94)), 1);
}

TEST_F(GameSceneTest, TheFrameLoopPlacesTheMapAndRunsTheHudStepAtMostEveryTenthOfASecond) {
    int hudSteps = 0;
    int expShown = 0;
    // Stands for experience waiting to be shown: the loop below raises it, and displayExp lowers
    // it as it takes the batch.
    bool pending = false;
    worldHudHooks().missionAniUpdate = [&] { ++hudSteps; };
    worldHudHooks().expPending = [&] { return pending; };
    worldHudHooks().displayExp = [&] {
        ++expShown;
        pending = false;
    };
    enter(1004, 57, 41);
    frames(1);
    const engine::Vec2 offset = GameScene_GetRender_Map();
    // The role's cell centre is held at the middle of the 960 × 640 screen: 480 - 3680 = -3200
    // across and 320 - 2656 = -2336 down. Cell (57, 41) is far enough from the borders for no
    // clamping to take part.
    EXPECT_EQ(offset.x, 480 - (57 * 64 + 32));
    EXPECT_EQ(offset.y, 320 - (41 * 64 + 32));
    EXPECT_EQ(game_Map_Return()->getPosition().x, offset.x);
    EXPECT_FLOAT_EQ(game_Map_Return()->getPosition().y, GameScene_GetRender_Map_RealY());
    // The same place counted from the bottom: 640 - 5248 + 2336 = -2272.
    EXPECT_FLOAT_EQ(GameScene_GetRender_Map_RealY(), (41 * 64 + 32) - 82 * 64 + 320);

    // A long frame runs the HUD step once, the excess dropped: the next comes 0.1 s later.
    hudSteps = 0;
    // Two and a half steps' worth of time. If the excess were carried over, the five frames that
    // follow, 0.083 s, would already bring another step; seven frames, 0.117 s, are needed.
    frames(1, 0.25f);
    EXPECT_EQ(hudSteps, 1);
    frames(5);
    EXPECT_EQ(hudSteps, 1);
    frames(2);
    EXPECT_EQ(hudSteps, 2);

    // Gains every 0.3 s for 5 s reach the bar in about five batches, at most one a second.
    expShown = 0;
    // 17 rounds of 18 frames make 5.1 s with a new gain in each round, so one display per gain
    // would give about 17 calls.
    for (int i = 0; i < 17; ++i) {
        pending = true;
        frames(18);
    }
    EXPECT_GE(expShown, 4);
    EXPECT_LE(expShown, 5);

    // The role at the map's corner: the map is held against the screen's borders.
    Player_SetPos(kRole, 0, 0, true);
    frames(1);
    EXPECT_EQ(GameScene_GetRender_Map().x, 0);
    EXPECT_EQ(GameScene_GetRender_Map().y, 0);
    Player_SetPos(kRole, 113, 81, true);
    frames(1);
    EXPECT_EQ(GameScene_GetRender_Map().x, -(114 * 64 - 960));
    EXPECT_EQ(GameScene_GetRender_Map().y, -(82 * 64 - 640));
}

TEST_F(GameSceneTest, TheFrameLoopTakesTheCameraCutFromTheCurrentMapsHeader) {
    // A made-up map of 40 × 30 cells whose last 5 columns the camera leaves out.
    addMapRows(R"({"9001": {"MapName": "t", "MapFileName": 9001}})");
    writeMap(9001, 40, 30);
    writeModule("9001_Info", R"({"Width": 40, "Height": 30, "Path": 9001, "Name": "t",
                                 "WidthLimit": 5})");
    // Column 33 is far enough right to meet the cut: centring asks for -1664, the full 40 columns
    // would allow -1600, and the 35 that remain stop it at -1280. Row 15 meets no border, so y is
    // plain centring.
    enter(9001, 33, 15);
    frames(1);
    EXPECT_EQ(GameScene_GetRender_Map().x, -(35 * 64 - 960));
    EXPECT_EQ(GameScene_GetRender_Map().y, 320 - (15 * 64 + 32));
}

}  // namespace
