// A quest walk end to end against the scripted peer: from 1006 the walker takes the role to the
// guide NPC on 2032, stepping onto the gate of each map until the peer moves it on (2-1), and
// on arrival the talk code visits the NPC (4-40).
#include <cstdlib>
#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_trade.pb.h"
#include "client/frame/DataTables.h"
#include "client/quests/MapWalker.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class QuestsWalkTest : public e2e::ClientPeerTest {};

TEST_F(QuestsWalkTest, TheRoleWalksThroughTwoGatesAndVisitsTheNpcOnArrival) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("quests-walk.json"));
    ASSERT_TRUE(until(mapShown));
    ASSERT_TRUE(until([] { return routeTreeLevel() == 30; })) << "the graph of the base values";
    ASSERT_EQ(GameScene_GetNowMapID(), 1006);

    const DataRow* npc = findDataTable("mydb_npcgen_tbl")->row(314801);
    ASSERT_TRUE(npc);
    walkToNpc(static_cast<int>(npc->integer("MapID")), npc->integer("PointX"),
              npc->integer("PointY"));
    ASSERT_EQ(crossMapRoutes(), (std::vector<std::vector<int>>{{1006, 1007, 2032}}));

    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1007; }, 60)) << "the gate to 1007";
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 2032; }, 60)) << "the gate to 2032";
    ASSERT_TRUE(peerGot(cmd(4, 40), 1, 60)) << "the visit on arrival";
    netData::stToNpcVisit visit;
    ASSERT_TRUE(visit.ParseFromString(peer_->messages(cmd(4, 40)).back().body));
    EXPECT_EQ(visit.dwtmpid(), 94801u);
    EXPECT_EQ(crossMapWalks(), 0u);
    const MapCell at = *Player_GetPlayers()->LogicPos;
    EXPECT_LE(std::llabs(at.x - 14) + std::llabs(at.y - 20), 2) << "beside the NPC";
}

}  // namespace
