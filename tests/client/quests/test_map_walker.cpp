// The cross-map walker: the shipped adjacency table, the route search's routes, the level
// filter, the gates a route needs, the walk's per-frame step on the virtual frame clock (legs,
// the final walk and its codes, the ways a walk ends, walks sharing one route number) and the
// quest fight's kill watcher with its hand-in walk; the fading image and the touch listener;
// the graphs kept across a reset and a level change while read-once data is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/ReadOnce.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/AutoFight.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MapWalker.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestServices.h"
#include "client/support/WalkWorldFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "engine/input/Input.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

const ActorKey kRole = playerActorKey(70481);
const MapCell kTalk{kArrivalAction, kArrivalAction};

class MapWalkerTest : public testsupport::WalkWorldFixture {
protected:
    MapWalkerTest() : WalkWorldFixture(kRole) {}
    void SetUp() override {
        WalkWorldFixture::SetUp();
        for (const char* t : {"mydb_mapinfo_tbl", "mydb_mapgate_tbl", "mydb_npcgen_tbl",
                              "mydb_questinfo_tbl"})
            loadDataTable(t);
        resetMapWalker();
        resetMissionTrack();
        setMissionListNum(-1);
    }
    void TearDown() override {
        if (GetIsAutoFight()) AutoFight();
        resetMapWalker();
        WalkWorldFixture::TearDown();
    }
    void buildAt(int64_t level) {
        role()->Attribute->Level = level;
        Add_Limit_Map(GameScene_GetNowMapID());
    }
    // The world on 1006 at (41, 23), the route graph built for level 70.
    void onTheMainCity() {
        ASSERT_TRUE(GameScene_SetMap(1006));
        Player_SetPos(kRole, 41, 23);
        buildAt(70);
    }
    static std::vector<int> route(int a, int b) { return searchRoute(a, b); }
    const WayStack& stack() const { return *role()->A_Star; }
    // The server's side of a gate: the role on the next map.
    void through(int map, int64_t x, int64_t y) {
        ASSERT_TRUE(GameScene_SetMap(map));
        Player_SetPos(kRole, x, y);
        role()->A_Star->clear();
    }
    // A gate table of the test's own in place of the shipped one.
    void gatesOf(const std::string& json) {
        std::filesystem::create_directories(update_ / "res" / "config");
        std::ofstream(update_ / "res" / "config" / "mydb_mapgate_tbl.json") << json;
        loadDataTable("mydb_mapgate_tbl");
    }
};

TEST_F(MapWalkerTest, TheTableHoldsItsRowsAndItsTwoRules) {
    const auto& t = MapID();
    EXPECT_EQ(t.size(), 112u);
    EXPECT_EQ(t.at(2004), (std::vector<int>{1006})) << "the later row holds";
    EXPECT_EQ(t.at(1006), (std::vector<int>{1004, 1007, 2005, 2301}));
    EXPECT_EQ(t.at(2108), (std::vector<int>{2107, 1006, 2228}));
    EXPECT_EQ(t.at(2224), (std::vector<int>{2104, 2225})) << "a side map: parent, then s + 1";
    EXPECT_EQ(t.at(2225), (std::vector<int>{2224}));
    EXPECT_EQ(t.at(2227), (std::vector<int>{2226}));
    EXPECT_EQ(t.at(2301), (std::vector<int>{1006, 2302}));
    EXPECT_EQ(t.at(2333), (std::vector<int>{2332, 2334}));
    EXPECT_EQ(t.at(2350), (std::vector<int>{2349}));
    // Every map of the table has its map row, with its entry level.
    const DataTable* maps = findDataTable("mydb_mapinfo_tbl");
    ASSERT_TRUE(maps);
    for (const auto& [map, next] : t) {
        SCOPED_TRACE(map);
        ASSERT_TRUE(maps->rows.count(map));
        EXPECT_GE(maps->rows.at(map).integer("dwEnterLevel", -1), 1);
    }
}

TEST_F(MapWalkerTest, TheSearchFindsTheRoutesItsExplorationAssembles) {
    buildAt(200);
    const std::vector<int> longWay = {2027, 2017, 2018, 2015, 2013, 2014, 2025, 2021,
                                      2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107,
                                      2108, 1006, 2005, 2006, 2007, 2008, 2020, 2004};
    EXPECT_EQ(route(2027, 2004), longWay) << "not the 13 maps through 1007";
    const std::vector<int> line = {1004, 1006, 1007, 2032, 2024, 2012, 2010, 2027,
                                   2017, 2018, 2015, 2013, 2014, 2025, 2021, 2100,
                                   2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108};
    EXPECT_EQ(route(1004, 2108), line);
    EXPECT_EQ(route(8800, 8801), (std::vector<int>{8800, 8801}));
    EXPECT_EQ(route(8801, 8800), (std::vector<int>{8801, 8800}));
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{8800, 1006}, {1006, 8801}, {2350, 8800}}) {
        EXPECT_TRUE(route(a, b).empty()) << a << " to " << b;
    }
    EXPECT_EQ(route(2006, 2006), (std::vector<int>{2006}));
    EXPECT_EQ(route(1006, 2301), (std::vector<int>{1006, 2301}));
    EXPECT_TRUE(route(1006, 9999).empty()) << "a map outside the table";
    EXPECT_TRUE(route(2226, 2106).empty()) << "2226 names only 2227";
    EXPECT_EQ(route(2106, 2227), (std::vector<int>{2106, 2226, 2227}));
    // The search leaves nothing behind for the next one.
    EXPECT_TRUE(routeTree()->_readyNodes.empty());
    EXPECT_TRUE(routeTree()->_found.empty());
    EXPECT_EQ(route(2027, 2004), longWay);
}

TEST_F(MapWalkerTest, MapsAboveTheRolesLevelAreLeftOutUntilALevelUpReachesThem) {
    // The main city is entered from level 10; the novice village from 1.
    buildAt(9);
    EXPECT_EQ(*routeTreeLevel(), 9);
    EXPECT_FALSE(routeTree()->_nodes.at(1004).getSubnode()) << "its one neighbour is cut off";
    EXPECT_TRUE(routeTree()->_nodes.count(1006)) << "a map keeps its own node";
    EXPECT_TRUE(route(1004, 1006).empty());
    EXPECT_TRUE(route(2004, 2005).empty()) << "no way round the ring without the city";
    buildAt(10);
    EXPECT_EQ(route(1004, 1006), (std::vector<int>{1004, 1006})) << "an equal level enters";
    // The side map 2202 needs 64.
    EXPECT_TRUE(route(1006, 2202).empty());
    buildAt(64);
    EXPECT_EQ(route(1006, 2202), (std::vector<int>{1006, 1007, 2202}));
    EXPECT_EQ(MapID().at(1004), (std::vector<int>{1006})) << "the table itself never changes";
}

TEST_F(MapWalkerTest, TheGraphIsBuiltAgainOnlyWhenALevelChangeOrTheMapTableWouldChangeIt) {
    // No map is entered from 11 to 40: levels 10 to 40 leave out the same maps.
    buildAt(10);
    const RouteTree* built = routeTree();
    for (const int64_t level : {11, 40, 10}) {
        buildAt(level);
        EXPECT_EQ(routeTree(), built) << level;
        EXPECT_EQ(*routeTreeLevel(), level);
    }
    EXPECT_EQ(route(1004, 1006), (std::vector<int>{1004, 1006}));
    buildAt(9);
    EXPECT_NE(routeTree(), built) << "below the city's level";
    EXPECT_TRUE(route(1004, 1006).empty());
    buildAt(10);
    built = routeTree();
    buildAt(64);
    EXPECT_NE(routeTree(), built) << "the side map 2202 opens at 64";
    EXPECT_EQ(route(1006, 2202), (std::vector<int>{1006, 1007, 2202}));
    // A graph built from another table is not the shipped one's, whatever its level.
    Add_Limit_Map(std::map<int, std::vector<int>>{{1004, {}}});
    buildAt(64);
    EXPECT_EQ(route(1004, 1006), (std::vector<int>{1004, 1006}));
    // A map table of the test's own: the city now needs level 65.
    std::filesystem::create_directories(update_ / "res" / "config");
    std::ofstream(update_ / "res" / "config" / "mydb_mapinfo_tbl.json")
        << R"({"1006": {"dwEnterLevel": 65}})";
    loadDataTable("mydb_mapinfo_tbl");
    buildAt(64);
    EXPECT_TRUE(route(1004, 1006).empty()) << "built from the new table";
}

TEST_F(MapWalkerTest, AGraphLetGoOfIsTakenAgainForTheSameTableAndBandAndLogsAsItsBuildDid) {
    struct Keeping {
        Keeping() { keepReadOnceData(true); }
        ~Keeping() { keepReadOnceData(false); }
    } keeping;
    // A map table of the test's own that names the city alone: every other map says so.
    std::filesystem::create_directories(update_ / "res" / "config");
    std::ofstream(update_ / "res" / "config" / "mydb_mapinfo_tbl.json")
        << R"({"1006": {"dwEnterLevel": 10}})";
    loadDataTable("mydb_mapinfo_tbl");
    testsupport::LogCapture log;
    buildAt(10);
    const std::vector<std::string> lines = log.lines();
    ASSERT_GT(log.count("has no mydb_mapinfo_tbl row"), 0);
    const RouteTree* built = routeTree();

    resetMapWalker();
    EXPECT_EQ(routeTree(), nullptr);
    loadDataTable("mydb_mapinfo_tbl");  // the same bytes: the kept table
    log.clear();
    buildAt(40);
    EXPECT_EQ(routeTree(), built) << "the kept graph, for a level of the same band";
    EXPECT_EQ(log.lines(), lines) << "the build's lines again";
    EXPECT_EQ(*routeTreeLevel(), 40);
    EXPECT_EQ(route(1004, 1006), (std::vector<int>{1004, 1006}));
    // Down a band and back within the state: the first band's graph again, saying the same.
    buildAt(9);
    EXPECT_NE(routeTree(), built);
    log.clear();
    buildAt(40);
    EXPECT_EQ(routeTree(), built);
    EXPECT_EQ(log.lines(), lines);

    // Below the band: built anew.
    resetMapWalker();
    buildAt(9);
    EXPECT_NE(routeTree(), built);
    EXPECT_TRUE(route(1004, 1006).empty());
    // Another table, whatever the level: built anew from it.
    resetMapWalker();
    std::ofstream(update_ / "res" / "config" / "mydb_mapinfo_tbl.json")
        << R"({"1006": {"dwEnterLevel": 65}})";
    loadDataTable("mydb_mapinfo_tbl");
    buildAt(10);
    EXPECT_TRUE(route(1004, 1006).empty()) << "built from the new table";
    // No map table: every map is entered at any level, each saying so, and that graph is kept
    // as well.
    clearDataTables();
    resetMapWalker();
    log.clear();
    buildAt(9);
    const std::vector<std::string> unlisted = log.lines();
    ASSERT_GT(log.count("has no mydb_mapinfo_tbl row"), 0);
    built = routeTree();
    resetMapWalker();
    log.clear();
    buildAt(70);
    EXPECT_EQ(routeTree(), built);
    EXPECT_EQ(log.lines(), unlisted);
    EXPECT_EQ(route(1004, 1006), (std::vector<int>{1004, 1006}));
    // Keeping off: a reset keeps nothing.
    keepReadOnceData(false);
    resetMapWalker();
    buildAt(70);
    EXPECT_EQ(route(1004, 1006), (std::vector<int>{1004, 1006}));
}

TEST_F(MapWalkerTest, EveryLinkHasAGateOnAWalkableCellAndTheLowestOfSeveralIsTaken) {
    for (const auto& [map, next] : MapID()) {
        for (const int to : next) {
            SCOPED_TRACE(std::to_string(map) + " to " + std::to_string(to));
            const std::optional<int64_t> gate = mapGateOf(map, to);
            ASSERT_TRUE(gate);
            const DataRow& row = findDataTable("mydb_mapgate_tbl")->rows.at(*gate);
            ASSERT_TRUE(GameScene_PrepareMap(map));
            GameScene_SetNowMapID(map);
            EXPECT_TRUE(Map_IsAbleMove(static_cast<int>(row.integer("SPointX")),
                                       static_cast<int>(row.integer("SPointY"))));
        }
    }
    gatesOf(R"({"7": {"SrcMapID": 1006, "DstMapID": 1007, "SPointX": 44, "SPointY": 30},
                "3": {"SrcMapID": 1006, "DstMapID": 1007, "SPointX": 40, "SPointY": 20}})");
    EXPECT_EQ(mapGateOf(1006, 1007), 3);
    EXPECT_FALSE(mapGateOf(1007, 2202));
}

TEST_F(MapWalkerTest, AWalkGoesLegByLegThroughItsGatesAndEndsWithTheCallersCodes) {
    ASSERT_NO_FATAL_FAILURE(onTheMainCity());
    if (!GetIsAutoFight()) AutoFight();
    ASSERT_TRUE(GetIsAutoFight());
    setMissionListNum(3);
    // The monster form's arguments with the clan kind, to the side map 2202.
    Player_RunMap_To(1006, 2202, kRole, 30, 20, false, true, false, false, 2, true, 4);
    EXPECT_FALSE(GetIsAutoFight()) << "switched off before the role moves";
    ASSERT_EQ(crossMapRoutes(), (std::vector<std::vector<int>>{{1006, 1007, 2202}}));
    EXPECT_TRUE(ChangeMap);
    frames(1);
    EXPECT_FALSE(ChangeMap) << "the first leg has begun";
    ASSERT_GE(stack().size(), 2u);
    EXPECT_EQ(stack().front(), kTalk);
    EXPECT_EQ(stack()[1], (MapCell{44, 30})) << "toward the gate to 1007";

    ASSERT_NO_FATAL_FAILURE(through(1007, 39, 20));
    frames(1);
    EXPECT_EQ(crossMapRoutes(), (std::vector<std::vector<int>>{{1007, 2202}}));
    ASSERT_GE(stack().size(), 2u);
    EXPECT_EQ(stack()[1], (MapCell{82, 62})) << "toward the gate to 2202";

    ASSERT_NO_FATAL_FAILURE(through(2202, 42, 3));
    frames(1);
    EXPECT_EQ(crossMapWalks(), 0u);
    ASSERT_GE(stack().size(), 2u);
    EXPECT_EQ(stack().front(), (MapCell{kAutoFightAction, 4})) << "the fight, no talk (mode 2)";
    EXPECT_EQ(stack()[1], (MapCell{30, 20}));
    EXPECT_TRUE(ChangeMap) << "the last step leaves the flag";
    EXPECT_EQ(getMissionListNum(), 3);
}

TEST_F(MapWalkerTest, AWalkEndsOnANewRouteNumberAStopOrAMapOffItsRoute) {
    ASSERT_NO_FATAL_FAILURE(onTheMainCity());
    struct Case {
        const char* what;
        std::function<void()> act;
        int routeAfter;
    };
    const std::vector<Case> cases = {
        {"a new route number", [] { setMissionListNum(9); }, 9},
        {"a stop", [] { Player_StopMove(kRole); }, -1},
        {"a map off the route", [this] { through(2005, 20, 20); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(through(1006, 41, 23));
        setMissionListNum(5);
        walkToNpc(2202, 30, 20);
        frames(1);
        ASSERT_EQ(crossMapWalks(), 1u);
        c.act();
        frames(1);
        EXPECT_EQ(crossMapWalks(), 0u);
        EXPECT_EQ(getMissionListNum(), c.routeAfter);
    }
    // No route: the role stops for 0.1 s, silently.
    ASSERT_NO_FATAL_FAILURE(through(1006, 41, 23));
    walkToCell(8800, 20, 20);
    EXPECT_EQ(crossMapWalks(), 0u);
    EXPECT_TRUE(role()->RunLock);
    frames(10);
    EXPECT_FALSE(role()->RunLock);
}

TEST_F(MapWalkerTest, AHopWithoutAGateIsNoRoute) {
    ASSERT_NO_FATAL_FAILURE(onTheMainCity());
    gatesOf(R"({"5": {"SrcMapID": 1006, "DstMapID": 1007, "SPointX": 44, "SPointY": 30}})");
    walkToNpc(2202, 30, 20);
    EXPECT_EQ(crossMapWalks(), 0u);
    EXPECT_TRUE(role()->RunLock);
    EXPECT_EQ(log.count("no gate of mydb_mapgate_tbl from map 1007 to map 2202"), 1);
}

TEST_F(MapWalkerTest, SameMapCallsNeedNoGraphAndMapFormsEndOnArrival) {
    resetMapWalker();
    ASSERT_TRUE(GameScene_SetMap(1006));
    Player_SetPos(kRole, 41, 23);
    walkToNpc(1006, 44, 25);
    ASSERT_FALSE(stack().empty());
    EXPECT_EQ(stack().front(), kTalk);
    walkToCell(1007, 30, 30);
    EXPECT_EQ(crossMapWalks(), 0u) << "no graph yet: nothing happens";
    EXPECT_FALSE(role()->RunLock);

    buildAt(70);
    Player_StopMove(kRole);
    walkToMap(1007, 3);
    frames(1);
    ASSERT_NO_FATAL_FAILURE(through(1007, 39, 20));
    frames(1);
    EXPECT_EQ(crossMapWalks(), 0u);
    EXPECT_TRUE(stack().empty()) << "no walk and no code";
}

TEST_F(MapWalkerTest, WalksUnderOneRouteNumberShareTheLegAndTheOldestTakesIt) {
    ASSERT_NO_FATAL_FAILURE(onTheMainCity());
    setMissionListNum(2);
    walkToNpc(1007, 30, 30);   // its gate: (44, 30)
    walkToNpc(2005, 20, 20);   // another gate
    frames(1);
    ASSERT_EQ(crossMapWalks(), 2u);
    ASSERT_GE(stack().size(), 2u);
    EXPECT_EQ(stack()[1], (MapCell{44, 30})) << "the oldest's leg";
    // A same-map call sets the flag: the oldest walk starts its leg again.
    walkToNpc(1006, 41, 23);
    frames(1);
    ASSERT_GE(stack().size(), 2u);
    EXPECT_EQ(stack()[1], (MapCell{44, 30}));
    EXPECT_EQ(crossMapWalks(), 2u);
}

Mission_Track_Data tracked(int64_t kind, int64_t id) {
    Mission_Track_Data e;
    e.MissionCategory = kind;
    e.YouXianCategory = kind;
    e.dwID = id;
    e.nQuestId = id;
    e.EnableTransform = 1;
    e.ShouldMonsterNum = 5;
    return e;
}

TEST_F(MapWalkerTest, TheQuestFightHandsInWhenTheKillCountIsReachedFindingItsEntryAgain) {
    // Quest 108 ends at NPC 60001 of 1004, (30, 28).
    buildAt(70);
    getMissionTotal() = {tracked(RewardLine, 7), tracked(MainLine, 108)};
    Mission_AutoFight(true, 1, MainLine);
    EXPECT_FALSE(GetIsAutoFight()) << "from the next frame on";
    frames(1);
    ASSERT_TRUE(GetIsAutoFight());
    frames(5);
    EXPECT_TRUE(GetIsAutoFight()) << "no count reached";
    getMissionTotal()[1].NowMonsterNum = 5;
    frames(1);
    EXPECT_FALSE(GetIsAutoFight());
    // The list changes before the hand-in: the entry is found by its quest id.
    getMissionTotal().insert(getMissionTotal().begin(), tracked(MemoirLine, 3));
    Player_StopMove(kRole);
    frames(30);
    EXPECT_TRUE(stack().empty()) << "0.8 s later";
    frames(25);
    ASSERT_FALSE(stack().empty());
    EXPECT_EQ(stack().front(), kTalk);
    EXPECT_EQ(missionAutoFightCalls(), (std::vector<MissionAutoFightCall>{{1, MainLine}}));

    // A quest that leaves the list ends the watcher and auto-fight keeps running.
    Player_StopMove(kRole);
    Mission_AutoFight(true, 1, JiaZuLine);
    frames(1);
    ASSERT_TRUE(GetIsAutoFight());
    frames(60);
    EXPECT_TRUE(GetIsAutoFight()) << "no clan quest tracked";
}

TEST_F(MapWalkerTest, TheAchievedImageFadesOverTheOldPanelAndATouchListenerSwallows) {
    writePng("res/test/achieve.png", 64, 32);
    engine::Node* layer = scene.get();
    engine::Ref<engine::Node> panel = engine::Node::create();
    layer->addChild(panel.get());
    oldMissionPanelNode() = [p = panel.get()] { return p; };
    // Through the sprite class that carries the effect.
    const engine::Ref<MissionSprite> sprite = MissionSprite::create();
    ASSERT_NE(dynamic_cast<engine::Sprite*>(sprite.get()), nullptr);
    sprite->Mission_AchieveSprite(panel.get(), "res/test/achieve.png", 2, 0.5);
    EXPECT_EQ(panel->getTag(), 10);
    ASSERT_EQ(panel->getChildren().size(), 1u);
    engine::Node* image = panel->getChildren()[0].get();
    EXPECT_EQ(image->getPosition(),
              (engine::Vec2{visibleSize.width / 2, visibleSize.height * 0.5f + 20}));
    frames(180);  // 3 s: 255 - 255 * 3 / 6
    EXPECT_NEAR(image->getOpacity(), 128, 2);
    frames(61);
    EXPECT_TRUE(panel->getChildren().empty()) << "removed after 4 s";
    // Once the panel is another one, the image stays where it is.
    Mission_AchieveSprite(panel.get(), "res/test/achieve.png", 2, 0.5);
    oldMissionPanelNode() = [] { return nullptr; };
    frames(300);
    EXPECT_EQ(panel->getChildren().size(), 1u);

    int touched = 0;
    Mission_AddSingleTouchEvent(panel.get(), [&touched] { ++touched; });
    engine::input().touchBegan(3, {10, 10});
    engine::input().touchEnded(3, {10, 10});
    EXPECT_EQ(touched, 1);
    panel->removeFromParent();
}

}  // namespace
