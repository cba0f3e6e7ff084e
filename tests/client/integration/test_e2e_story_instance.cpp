// The story instance end to end: a memoir quest's go button enters the instance, whose opening
// chain plays its talk windows (one tapped, one left to time out), its monster bubble and its
// talking monsters while auto-fight stays off; the driver switches auto-fight on after each
// chain (the peer hears 7-21) while the waves appear and die; the wave-2 chain plays once; the
// ending chain, then the pass screen, whose leave button sends 7-51; the next map closes the
// HUD. The second instance has no ending row: its last report opens the pass screen at once.
// And the single-mode hooks as a login reaches them.
#include <algorithm>
#include <optional>
#include <vector>

#include "about_fight.pb.h"
#include "about_logic_3.pb.h"
#include "client/frame/Commands.h"
#include "client/quests/BiographyMsg.h"
#include "client/quests/MissionTrack.h"
#include "client/story/SingleMode.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryHud.h"
#include "client/story/StoryTalk.h"
#include "client/world/GameScene.h"
#include "client/world/NpcClick.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class StoryInstanceE2ETest : public e2e::ClientPeerTest {
protected:
    static bool tracked(int64_t quest) {
        for (const auto& e : getMissionTotal()) {
            if (e.MissionCategory == MemoirLine && e.nQuestId == quest) return true;
        }
        return false;
    }
    static bool onMap(int map) { return GameScene_GetNowMapID() == map && mapShown(); }
    // The auto-fight switches the peer heard, in order.
    std::vector<bool> autoFightSwitches() const {
        std::vector<bool> out;
        for (const auto& m : peer_->messages(cmd(7, 21))) {
            netData::stAutokillMonStateChange body;
            if (body.ParseFromString(m.body)) out.push_back(body.boauto());
        }
        return out;
    }
    // The last switch the peer heard; nothing before the first.
    std::optional<bool> lastSwitch() const {
        const std::vector<bool> all = autoFightSwitches();
        if (all.empty()) return std::nullopt;
        return static_cast<bool>(all.back());
    }
    void tapTalk() {
        ASSERT_TRUE(juQingTalkRoot());
        tap(FindWidByTag(juQingTalkRoot(), kTalkCatcherTag));
    }
};

TEST_F(StoryInstanceE2ETest, AMemoirQuestLeadsThroughTheChainsAndWavesToThePassScreen) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("story-instance.json"));
    ASSERT_TRUE(until([] { return tracked(353014); }, 10));
    Memoir_FlyToFun(353014);
    ASSERT_TRUE(peerGot(cmd(9, 54)));
    ASSERT_TRUE(until([] { return onMap(4401) && juQingHudRoot(); }, 20));

    // The opening chain: the player's line tapped away, the fox and its bubble, the skippable
    // right window left to time out, the second monster and the last line.
    ASSERT_TRUE(until([] { return juQingTalkOpen(); }, 5));
    EXPECT_TRUE(g_isCGPlaying());
    ASSERT_NO_FATAL_FAILURE(tapTalk());
    ASSERT_TRUE(until([] { return juQingBubble() != nullptr; }, 3));
    EXPECT_TRUE(Player_GetPlayers("Monster-44011"));
    EXPECT_TRUE(talkBlockerUp());
    ASSERT_TRUE(until([] { return juQingTalkOpen(); }, 6));
    run(10.2);
    EXPECT_TRUE(Player_GetPlayers("Monster-44012")) << "the timed-out window went on";
    ASSERT_TRUE(until([] { return juQingTalkOpen(); }, 3));
    EXPECT_NE(lastSwitch(), std::optional<bool>(true)) << "auto-fight stays off while the chain plays";
    ASSERT_NO_FATAL_FAILURE(tapTalk());
    EXPECT_FALSE(talkBlockerUp());

    // Auto-fight on after the chain; waves 1 and 2 appear, the wave-2 chain switches it off and
    // on again.
    ASSERT_TRUE(until([&] { return lastSwitch() == std::optional<bool>(true); }, 5));
    ASSERT_TRUE(until([] { return juQingTalkOpen(); }, 10)) << "the wave-2 chain";
    ASSERT_TRUE(until([&] { return lastSwitch() == std::optional<bool>(false); }, 3));
    ASSERT_NO_FATAL_FAILURE(tapTalk());
    ASSERT_TRUE(until([&] { return lastSwitch() == std::optional<bool>(true); }, 3));
    const std::vector<bool> switches = autoFightSwitches();
    EXPECT_GE(std::count(switches.begin(), switches.end(), true), 2);

    // Wave 3 cleared: the ending chain, then the pass screen.
    ASSERT_TRUE(until([] { return juQingTalkOpen(); }, 15)) << "the ending chain";
    EXPECT_FALSE(juQingPassRoot());
    ASSERT_NO_FATAL_FAILURE(tapTalk());
    ASSERT_TRUE(until([] { return juQingTalkOpen(); }, 2));
    ASSERT_NO_FATAL_FAILURE(tapTalk());
    ASSERT_TRUE(until([] { return juQingPassRoot() != nullptr; }, 2));
    run(0.5);
    tap(FindWidByTag(juQingPassRoot(), kStoryPassLeaveTag));
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(until([] { return onMap(1004); }, 20));
    EXPECT_FALSE(juQingHudRoot());
    EXPECT_FALSE(juQingPassRoot());

    // The second instance: its report of the cleared wave opens the pass screen at once.
    Memoir_FlyToFun(353014);
    ASSERT_TRUE(until([] { return onMap(4402) && juQingHudRoot(); }, 20));
    ASSERT_TRUE(until([] { return juQingPassRoot() != nullptr; }, 5));
}

TEST_F(StoryInstanceE2ETest, ALoginEndsSingleModeAndItsHooksStayQuiet) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("story-instance.json"));
    ASSERT_TRUE(until([] { return singleStoryStep() == 999; }, 10)) << "2-64 finishes single mode";
    EXPECT_FALSE(Test_OffLine_Mode);

    // An NPC click while offline only turns the two actors: the village head (function 1, a
    // screen and a visit online) beside the role.
    const Actor_Data* me = Player_GetPlayers();
    const ActorKey npc("NPC-7001");
    Player_Create(npc, 60001, CellPos{me->LogicPos->x + 1, me->LogicPos->y});
    ASSERT_TRUE(Player_GetPlayers(npc));
    Player_GetPlayers()->FaceTo = 4;
    const size_t visits = peer_->messages(cmd(4, 40)).size();
    Test_OffLine_Mode = true;
    NPC_ClickEvent(npc, true);
    const int roleFace = Player_GetPlayers()->FaceTo;
    EXPECT_NE(roleFace, 4) << "the role turns to the NPC";
    EXPECT_EQ(Player_GetPlayers(npc)->FaceTo, (roleFace + 4) % 8) << "the NPC turns to the role";
    Test_OffLine_Mode = false;
    run(1);
    EXPECT_EQ(peer_->messages(cmd(4, 40)).size(), visits);

    // The finish button's end of single mode reports step 999.
    Test_OffLine_Mode = true;
    SendSevers_SingleStory_IsFinished();
    EXPECT_FALSE(Test_OffLine_Mode);
    ASSERT_TRUE(peerGot(cmd(2, 95)));
    EXPECT_EQ(lastBody<netData::stReportInsStep>(cmd(2, 95)).step(), 999);
    EXPECT_GT(Player_GetPlayers()->Attribute->HPMax, 0) << "the role keeps its maxima";
}

}  // namespace
