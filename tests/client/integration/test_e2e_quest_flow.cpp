// A main-line quest from its offer to the next one, end to end against the peer's quest-flow
// scenario: the login list offers quest 5501 on map 1006; the tracked row's walk takes the role
// through the gates of 1006 and 1007 to the guide on 2032, whose dialog takes the quest by its
// countdown; the list update makes it a kill quest, whose walk starts the quest fight on
// arrival; the kill counts end the fight and the hand-in walk brings the role back to the
// guide, whose dialog hands it in by its countdown, and the next quest arrives and is walked to
// by itself; its teleport to map 1004 is granted, ends that walk, and the landed role visits
// the herbalist beside it.
#include <cstdlib>
#include <string>
#include <vector>

#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "about_trade.pb.h"
#include "client/hud/AutoFight.h"
#include "client/quests/MainLineMsg.h"
#include "client/quests/MapWalker.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/TrackerActions.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr uint32_t kGuide = 95501;
constexpr uint32_t kHerbalist = 95502;

const Mission_Track_Data* mainLine() {
    for (const Mission_Track_Data& e : getMissionTotal()) {
        if (e.MissionCategory == MainLine) return &e;
    }
    return nullptr;
}
size_t mainLines() {
    size_t n = 0;
    for (const Mission_Track_Data& e : getMissionTotal()) n += e.MissionCategory == MainLine;
    return n;
}

class QuestFlowTest : public e2e::ClientPeerTest {
protected:
    uint32_t visited(size_t i) const {
        netData::stToNpcVisit visit;
        const auto got = peer_->messages(cmd(4, 40));
        if (i < got.size()) visit.ParseFromString(got[i].body);
        return visit.dwtmpid();
    }
    std::string called(size_t i) const {
        netData::stQuestCallFunc call;
        const auto got = peer_->messages(cmd(9, 15));
        if (i < got.size()) call.ParseFromString(got[i].body);
        return call.funcname();
    }
    // The open dialog presses its button by itself when its 10 s have run, not before.
    void countdownSends(size_t calls) {
        ASSERT_TRUE(until([] { return topNewMissionDialog() != nullptr; }, 10));
        EXPECT_EQ(newMissionCountdown(0), kMissionCountdownSeconds);
        run(8);
        EXPECT_EQ(peer_->messages(cmd(9, 15)).size(), calls - 1) << "not before the countdown ends";
        ASSERT_TRUE(peerGot(cmd(9, 15), calls, 4));
        EXPECT_EQ(topNewMissionDialog(), nullptr);
    }
    static MapCell rolePos() { return *Player_GetPlayers()->LogicPos; }
};

TEST_F(QuestFlowTest, OfferWalkAcceptFightHandInNextQuestAndItsTeleport) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("quest-flow.json"));
    ASSERT_TRUE(until(mapShown));
    ASSERT_TRUE(until([] { return routeTreeLevel() == 30; })) << "the graph of the base values";
    ASSERT_EQ(GameScene_GetNowMapID(), 1006);

    // Offered at login: not yet taken, so its row leads to the guide on 2032.
    ASSERT_TRUE(until([] { return mainLine() != nullptr; }));
    EXPECT_EQ(mainLine()->dwID, 5501);
    EXPECT_EQ(mainLine()->MapID, 2032);
    EXPECT_EQ(mainLine()->ShouldMonsterNum, 0);

    // The tracked row's walk: two gates, then the visit on arrival.
    UIMission_FindRoad(1);
    ASSERT_EQ(crossMapRoutes(), (std::vector<std::vector<int>>{{1006, 1007, 2032}}));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1007; }, 60)) << "the gate to 1007";
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 2032; }, 60)) << "the gate to 2032";
    ASSERT_TRUE(peerGot(cmd(4, 40), 1, 60)) << "the visit on arrival";
    EXPECT_EQ(visited(0), kGuide);
    EXPECT_EQ(crossMapWalks(), 0u);
    EXPECT_LE(std::llabs(rolePos().x - 14) + std::llabs(rolePos().y - 20), 2) << "beside him";

    // His dialog takes the quest by its countdown, the reply's function as it came.
    countdownSends(1);
    EXPECT_EQ(called(0), "Quest_Accept_5501");
    ASSERT_TRUE(until([] { return mainLine() && mainLine()->ShouldMonsterNum == 3; }));
    EXPECT_EQ(mainLines(), 1u) << "the update replaces the offered entry";
    EXPECT_EQ(mainLine()->MissionTargetType, kTargetKill);

    // The kill quest's walk ends in the quest fight; the counts end it.
    const size_t fightsBefore = missionAutoFightCalls().size();
    UIMission_FindRoad(1);
    ASSERT_TRUE(until([&] { return missionAutoFightCalls().size() > fightsBefore; }, 30))
        << "the fight on arrival";
    EXPECT_EQ(missionAutoFightCalls().back().kind, MainLine);
    EXPECT_LE(std::llabs(rolePos().x - 30) + std::llabs(rolePos().y - 30), 1) << "at the mandrills";
    ASSERT_TRUE(until([] { return GetIsAutoFight(); }));
    ASSERT_TRUE(until([] { return mainLine() && mainLine()->NowMonsterNum == 3; }, 10));
    ASSERT_TRUE(until([] { return !GetIsAutoFight(); })) << "the count reached stops the fight";

    // The hand-in walk back to the guide, his hand-in dialog, the next quest.
    ASSERT_TRUE(peerGot(cmd(4, 40), 2, 30)) << "the hand-in walk's visit";
    EXPECT_EQ(visited(1), kGuide);
    countdownSends(2);
    EXPECT_EQ(called(1), "Quest_Finish_5501");
    ASSERT_TRUE(until([] { return mainLine() && mainLine()->dwID == 4901; }));
    EXPECT_EQ(mainLines(), 1u);
    ASSERT_TRUE(until([] { return crossMapWalks() == 1; })) << "its walk starts by itself";
    EXPECT_EQ(crossMapRoutes(), (std::vector<std::vector<int>>{{2032, 1007, 1006, 1004}}));

    // The teleport, granted, cuts that walk short; on landing the herbalist beside the role is
    // visited.
    teleportSingleRow();
    ASSERT_TRUE(peerGot(cmd(2, 141)));
    netData::stMomentMove move;
    ASSERT_TRUE(move.ParseFromString(peer_->messages(cmd(2, 141)).back().body));
    EXPECT_EQ(move.dwmapid(), 1004);
    EXPECT_EQ(move.dwnpcid(), 314901);
    ASSERT_TRUE(peerGot(cmd(4, 40), 3, 20)) << "the arrival action";
    EXPECT_EQ(visited(2), kHerbalist);
    EXPECT_EQ(GameScene_GetNowMapID(), 1004);
    EXPECT_EQ(crossMapWalks(), 0u);
    ASSERT_TRUE(until([this] { return peer_->ended(); }));
}

}  // namespace
