// The map screen end to end on map 1004, opened as the HUD's map button opens it, against the
// peer's teleport scenario: a row walks the role below VIP 1 with the path dots following; from
// VIP 1 a monster row moves (2-141, the screen stays until the map change) and an NPC row flies
// (2-63, the screen closes, the map changes); a refused area flight walks to the revive
// cell of the area's default map; the world map opens the screen on another world's page and
// back.
#include <filesystem>
#include <fstream>

#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "client/frame/Registry.h"
#include "client/hud/MapButton.h"
#include "client/quests/FlyTo.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "client/world/MapScreenWorld.h"
#include "client/world/MapScreens.h"
#include "client/world/WorldMap.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class MapScreenE2eTest : public e2e::ClientPeerTest {
protected:
    // In the world on 1004 (the role at 57,41), its loading screen gone; a gate of the
    // test's own on 1004, ten cells east of the role.
    void enter() {
        std::filesystem::create_directories(dir_ / "update" / "config");
        std::ofstream(dir_ / "update" / "config" / "mydb_mapgate_tbl.json") << R"({
            "70701": {"SrcMapID": 1004, "DstMapID": 1006, "SPointX": 67, "SPointY": 41}})";
        startPeer("world-teleport.json");
        startClient();
        loginFromTheLoginScreen();
        ASSERT_TRUE(inTheWorld());
        ASSERT_TRUE(until([] { return !loadingRoot(); }));
        run(0.5);
        ASSERT_EQ(GameScene_GetNowMapID(), 1004);
    }
    static engine::Node* widget(int tag) { return FindWidByTag(getMapCurrentMainNode(), tag); }
    void openMap() {
        MainHud_OpenMap();
        ASSERT_TRUE(getMapCurrentMainNode());
        run(0.1);
    }
    void tapRow(int tab, int row) {
        tap(widget(tab));
        run(0.1);
        auto* list = static_cast<engine::ListView*>(widget(kMapListTag));
        ASSERT_GT(list->getItemCount(), static_cast<size_t>(row));
        tap(FindWidByTag(list->getItem(row), kMapRowTouchTag));
    }
    // Whether the world handles the in-world 2-1 (the map change of a granted teleport).
    static bool mapChangesOnTwoOne() { return static_cast<bool>(findHandler("CallBack_2_1_ChangeMapPos")); }
    size_t dots() const {
        size_t n = 0;
        for (engine::Node* c : widget(kMapPictureTag)->getChildren()) n += c->getTag() >= 2 && c->getScale() == 0.8f;
        return n;
    }
};

TEST_F(MapScreenE2eTest, BelowVipOneAGateRowWalksTheRoleAndTheDotsFollow) {
    enter();
    Player_GetPlayers()->VIPLevel = 0;
    openMap();
    EXPECT_FALSE(mapScreenShowsWorld());
    tapRow(kMapGateTabTag, 0);
    const WayStack& path = Player_AStar(Player_GetMainRole());
    ASSERT_GE(path.size(), 3u) << "a planned walk under the arrival action";
    EXPECT_EQ(path.front(), (MapCell{-1, -1}));
    EXPECT_EQ(getMissionListNum(), -11);
    run(0.6);
    EXPECT_TRUE(getMapCurrentMainNode()) << "the screen stays";
    EXPECT_GE(dots(), 1u);
    EXPECT_EQ(dots(), Player_AStar(Player_GetMainRole()).size() - 1);
    EXPECT_TRUE(peer_->messages(cmd(2, 63)).empty());
}

TEST_F(MapScreenE2eTest, FromVipOneAMonsterRowMovesAndAnNpcRowFliesAndChangesTheMap) {
    enter();
    Player_GetPlayers()->VIPLevel = 1;
    openMap();
    tapRow(kMapMonsterTabTag, 0);
    ASSERT_TRUE(peerGot(cmd(2, 141)));
    const auto move = lastBody<netData::stMomentMove>(cmd(2, 141));
    EXPECT_EQ(move.dwmapid(), 1004);
    EXPECT_EQ(move.dwnpcid(), 0);
    EXPECT_EQ(move.swx(), mapScreenMonsters()[0].PointX);
    EXPECT_TRUE(getMapCurrentMainNode()) << "a move keeps the screen open";
    // The reply uses up the marker and the screen stays.
    ASSERT_TRUE(until([] { return !Mission_Change; }));
    EXPECT_TRUE(getMapCurrentMainNode());
    if (mapChangesOnTwoOne()) {
        // The move's map change closes the screen.
        ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !getMapCurrentMainNode(); }));
        ASSERT_TRUE(until([] { return !loadingRoot(); }));
        run(0.5);
    }

    // An NPC row (1001's one NPC after the move, else 1004's first): the screen closes at
    // once; the flight's map change takes the role to 1004.
    openMap();
    const int64_t npc = mapScreenNpcs().at(0).id;
    tapRow(kMapNpcTabTag, 0);
    EXPECT_FALSE(getMapCurrentMainNode()) << "a flight closes the screen at once";
    ASSERT_TRUE(peerGot(cmd(2, 63)));
    const auto fly = lastBody<netData::stQueryFlyMove>(cmd(2, 63));
    EXPECT_EQ(fly.flytype(), 1);
    EXPECT_EQ(fly.parmvalue(), npc);
    EXPECT_EQ(npc, mapChangesOnTwoOne() ? 60003 : 60001);
    ASSERT_TRUE(until([] { return !Mission_Change; }));
    if (mapChangesOnTwoOne()) {
        ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1004; }));
    }
}

TEST_F(MapScreenE2eTest, ARefusedAreaFlightWalksToTheReviveCellOfTheAreasMap) {
    enter();
    openMap();
    tap(widget(kMapWorldPageTabTag));
    run(0.1);
    ASSERT_TRUE(mapScreenShowsWorld());
    EXPECT_EQ(mapScreenWorldPage(), 9);
    ASSERT_TRUE(mapWorldHeadIcon()) << "the head over area 103, which holds 1004";
    tap(widget(59267));
    ASSERT_TRUE(peerGot(cmd(2, 63)));
    const auto fly = lastBody<netData::stQueryFlyMove>(cmd(2, 63));
    EXPECT_EQ(fly.flytype(), 4);
    EXPECT_EQ(fly.parmvalue(), 103);
    // Code 1: the walk to 1004's revive cell (60, 60), the fly flag back to -1.
    ASSERT_TRUE(until([] { return getMapFly() == -1; }));
    const WayStack& path = Player_AStar(Player_GetMainRole());
    ASSERT_GE(path.size(), 2u) << "a walk toward (60, 60)";
    EXPECT_EQ(path.front().x, -1) << "the arrival action";
    EXPECT_TRUE(getMapCurrentMainNode());
}

TEST_F(MapScreenE2eTest, TheWorldMapOpensTheScreenOnAnotherWorldsPageAndBack) {
    enter();
    openMap();
    tap(widget(kMapWorldMapButtonTag));
    EXPECT_FALSE(getMapCurrentMainNode());
    ASSERT_TRUE(worldMapRoot());
    run(0.1);
    tap(FindWidByTag(worldMapRoot(), kWorldMapWorlds[0].btnTag));
    ASSERT_TRUE(getMapCurrentMainNode());
    EXPECT_FALSE(worldMapRoot());
    EXPECT_TRUE(mapScreenShowsWorld());
    EXPECT_EQ(mapScreenWorldPage(), 1);
    EXPECT_TRUE(widget(28106)->isVisible());
    EXPECT_FALSE(mapWorldHeadIcon()) << "the role is not in world 1";
    run(0.1);
    tap(widget(kMapCurrentTabTag));
    EXPECT_FALSE(mapScreenShowsWorld());
    EXPECT_FALSE(mapScreenNpcs().empty()) << "the current map is still 1004's";

    // Back: the world-map tab, then world 9.
    tap(widget(kMapWorldMapTabTag));
    ASSERT_TRUE(worldMapRoot());
    run(0.1);
    tap(FindWidByTag(worldMapRoot(), kWorldMapWorlds[8].btnTag));
    ASSERT_TRUE(getMapCurrentMainNode());
    EXPECT_EQ(mapScreenWorldPage(), 9);
    EXPECT_TRUE(mapWorldHeadIcon());
}

}  // namespace
