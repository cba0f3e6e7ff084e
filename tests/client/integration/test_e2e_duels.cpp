// The ranking duel end to end against the duels scenario: the panel request opens the screen
// only when 7-88 answers; a won challenge plays its replay to the end and sends one 7-83; the
// victory popup's button sends 7-85 then 7-70 and the fresh panel reopens the screen; a bought
// try, the used-up upsell and the yuanbao tip; an exchange in the points shop; the log after a
// relogin; a login success closes the main screen and a running replay; a locked duel refuses
// the panel the server sends.
#include "about_fight.pb.h"
#include "client/duels/DailyCounts.h"
#include "client/duels/DuelBuyTips.h"
#include "client/duels/DuelHelp.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/DuelResult.h"
#include "client/duels/RankingDuel.h"
#include "client/frame/Commands.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

// The helpers use ASSERT_*, which on failure returns from the helper alone, so each test wraps
// them in ASSERT_NO_FATAL_FAILURE to stop as well.
class DuelsEndToEndTest : public e2e::ClientPeerTest {
protected:
    // Waits for both start values, because later checks are measured from them: the points fall
    // from 320 to 270 after the exchange. The relogin test loads its own scenario and so does not
    // come through here.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("duels.json"));
        ASSERT_TRUE(until(
            [] { return Temp_Player_7_73()._Jf == 320 && getDaoHu_BuyTips().LeftTimes == 3; }));
    }
    // Sending 7-70 opens nothing by itself, so the wait for the main node is also the proof that
    // the answer arrived. Each call adds one 7-70 to the peer's count, which tests that count
    // requests must allow for.
    void openPanel() {
        send_msg(make_cmd(7, 70), netData::stQueryRaceUI());
        ASSERT_TRUE(until([] { return getDaoHuMainNode() != nullptr; }));
    }
    // Looks a fighter up by its rank, not by its position among the rows. A rank that is not
    // listed gives a default-constructed row and no failure, so a wrong rank shows up only in what
    // the caller does with it.
    const Duel_Fighter_Data& rowOfRank(int rank) {
        for (const auto& r : duelFighterRows())
            if (r.nowrank == rank) return r;
        // Static because the function returns a reference; a plain local would be gone by the time
        // the caller reads it.
        static Duel_Fighter_Data none;
        return none;
    }
};

TEST_F(DuelsEndToEndTest, AWonChallengePlaysToItsEndAndTheResultBringsBackAFreshPanel) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(getDaoHuMainNode(), nullptr) << "nothing opens before 7-88";
    ASSERT_NO_FATAL_FAILURE(openPanel());
    // The first panel brings 0 and the one after the bout brings 3, which is how the test tells
    // the two answers apart.
    EXPECT_EQ(Player_DaoHuInfo().lefttime, 0);
    ASSERT_EQ(duelFighterRows().size(), 10u);
    EXPECT_EQ(rowOfRank(1).hp, 5200) << "the robot's values from the robot table";

    duelChallenge(rowOfRank(10));
    ASSERT_TRUE(until([] { return getDaoHuReplayNode() != nullptr; }));
    EXPECT_EQ(getDaohuUseTime(), 2);
    // The bout runs to its own end here, hence the longer wait of 30. An isquick of 0 marks that
    // natural end; the quick-end test expects 1.
    ASSERT_TRUE(peerGot(cmd(7, 83), 1, 30));
    EXPECT_EQ(lastBody<netData::stEndRaceBattle>(cmd(7, 83)).isquick(), 0);
    ASSERT_TRUE(until([] { return GetVisibleUI_DaoHu_Win().has_value(); }));
    run(1);
    // A check that something does not come: the second of running gives a repeated end message
    // time to go out, and this wait has to expire for the test to pass.
    EXPECT_FALSE(peerGot(cmd(7, 83), 2, 0.5)) << "one end message per bout";

    // openPanel has already sent one 7-70, so the popup's own request is the second; waiting for
    // one would succeed at once on the old message.
    const size_t panels = 1;
    tap(onScene(kResultConfirm + kVictoryTagOffset));
    ASSERT_TRUE(peerGot(cmd(7, 85)));
    ASSERT_TRUE(peerGot(cmd(7, 70), panels + 1));
    EXPECT_EQ(getDaoHuReplayNode(), nullptr);
    EXPECT_FALSE(GetVisibleUI_DaoHu_Win());
    // The main screen may already be up from before the bout, so the change from 0 to 3 is what
    // shows that the second panel was received.
    ASSERT_TRUE(until([] { return Player_DaoHuInfo().lefttime == 3; }));
    EXPECT_NE(getDaoHuMainNode(), nullptr) << "the fresh panel redraws the open screen";
    ASSERT_TRUE(until([] { return !duelLogEntries().empty(); }));
    EXPECT_EQ(duelLogEntries()[0].name, "小草");
}

// Three purchases in a row meet the answer codes 0, 1 and 2, so their order matters. The box
// ticked in the second one is what lets the third go out without a question.
TEST_F(DuelsEndToEndTest, PurchasesExchangesAndTheRefusedChallenge) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openPanel());
    // Set before the actions that raise these messages, since shown() is asked about them later.
    keepShown({380021, 380016});
    duelBuyTap();
    ASSERT_TRUE(until([] { return onScene(kBuyTipsConfirm) != nullptr; }));
    tap(onScene(kBuyTipsConfirm));
    ASSERT_TRUE(until([] { return Player_DaoHuInfo().lefttime == 1; })) << "code 0 adds a try";

    duelBuyTap();
    ASSERT_TRUE(until([] { return onScene(kBuyTipsNoAsk) != nullptr; }));
    // Ticked before confirming, while the dialog is still open; the flag then reads -1.
    tap(onScene(kBuyTipsNoAsk));
    EXPECT_EQ(getBoolDengLuTips(), -1);
    tap(onScene(kBuyTipsConfirm));
    ASSERT_TRUE(until([] { return onScene(kBuyMoreVip) != nullptr; }))
        << "code 1 below VIP 10: the upsell";
    tap(onScene(kBuyMoreClose));
    ASSERT_TRUE(until([] { return onScene(kBuyMoreVip) == nullptr; }));

    duelBuyTap();
    // Two confirmed purchases came before, so the third 7-76 can only come from this tap, with no
    // confirm button pressed.
    ASSERT_TRUE(peerGot(cmd(7, 76), 3)) << "the ticked box buys at once";
    ASSERT_TRUE(until([] { return onScene(63851) != nullptr; })) << "code 2: the yuanbao tip";

    PushUI(UI_DaoHu_JiFen_Shop());
    DoIt(1001001);
    // The exchange costs 50 points: 320 at entry, 270 afterwards.
    ASSERT_TRUE(until([] { return Temp_Player_7_73()._Jf == 270; }));
    EXPECT_TRUE(shown(380016));
    ASSERT_EQ(duelGoods().empty(), false);

    duelChallenge(rowOfRank(1));
    ASSERT_TRUE(until([] { return shown(380021); }));
    // Read only after the refusal message has appeared, so a missing replay means the challenge
    // was turned down and not that it is still pending.
    EXPECT_EQ(getDaoHuReplayNode(), nullptr);
}

TEST_F(DuelsEndToEndTest, TheQuickEndBelowTheGateOnlyTellsAndAtItEndsTheBout) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openPanel());
    keepShown({380099});
    duelChallenge(rowOfRank(9));
    ASSERT_TRUE(until([] { return getDaoHuReplayNode() != nullptr; }));
    run(0.5);
    duelQuickEndTap();
    EXPECT_TRUE(shown(380099)) << "level 30 and VIP 0 are below the gate";
    // Raises the VIP level on the client's own main role, without the server. The level stays at
    // 30, so it is the VIP level alone that opens the gate for the second bout.
    Player_GetPlayers()->viplvl = 3;
    CloseUI_DaoHu_TiaoZhan_Main();
    duelChallenge(rowOfRank(9));
    ASSERT_TRUE(until([] { return getDaoHuReplayNode() != nullptr; }));
    run(0.5);
    duelQuickEndTap();
    ASSERT_TRUE(peerGot(cmd(7, 83)));
    EXPECT_EQ(lastBody<netData::stEndRaceBattle>(cmd(7, 83)).isquick(), 1);
    // Either result popup will do: the test is about the bout ending early, not about who wins it.
    ASSERT_TRUE(until([] {
        return GetVisibleUI_DaoHu_Win().has_value() || GetVisibleUI_DaoHu_ShiBai().has_value();
    }));
}

TEST_F(DuelsEndToEndTest, ALockedDuelRefusesThePanelTheServerSends) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return functionLearned(15); })) << "the scenario opens function 15";
    // Locks the function on the client alone, after the scenario has opened it; the peer still
    // answers 7-70, so the refusal has to come from the client.
    Lock_Function(15)->Learned = false;
    keepShown({Lock_Function(15)->msg});
    send_msg(make_cmd(7, 70), netData::stQueryRaceUI());
    ASSERT_TRUE(peerGot(cmd(7, 70)));
    // Waiting for the lock message first gives the null check below its meaning; straight after
    // the request the screen would be missing in any case.
    ASSERT_TRUE(until([] { return shown(Lock_Function(15)->msg); }))
        << "the panel is refused with the lock message";
    EXPECT_EQ(getDaoHuMainNode(), nullptr);
    EXPECT_EQ(Player_DaoHuInfo().lefttime, 0) << "the panel's values are still kept";
    // Unlocks it again and opens the panel in the same session, showing that the refusal leaves
    // nothing behind that blocks a later request.
    Lock_Function(15)->Learned = true;
    ASSERT_NO_FATAL_FAILURE(openPanel());
}

TEST_F(DuelsEndToEndTest, ALoginClosesTheScreenAndTheReplayAndTheLogComesBackFromTheDevice) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("duels-relogin.json"));
    ASSERT_TRUE(until([] { return getDaoHu_BuyTips().LeftTimes == 3; }));
    ASSERT_NO_FATAL_FAILURE(openPanel());
    duelChallenge(rowOfRank(10));
    ASSERT_TRUE(until([] { return GetVisibleUI_DaoHu_Win().has_value(); }, 60));
    // The entry has to exist before the connection drops, because it is the one looked for after
    // the relogin.
    ASSERT_TRUE(until([] { return !duelLogEntries().empty(); }));
    tap(onScene(kResultConfirm + kVictoryTagOffset));
    ASSERT_TRUE(peerGot(cmd(7, 85)));
    // Both conditions are needed: the node alone could be the screen from before the bout, while 3
    // tries come with the fresh panel.
    ASSERT_TRUE(
        until([] { return getDaoHuMainNode() != nullptr && Player_DaoHuInfo().lefttime == 3; }));
    duelChallenge(rowOfRank(9));
    ASSERT_TRUE(until([] { return getDaoHuReplayNode() != nullptr; }))
        << "a replay runs when the connection drops";

    // The first 2-9 belongs to the original entry, so the second one marks the return to the
    // world. No call in this test cuts the connection; it waits for the drop to happen.
    ASSERT_TRUE(peerGot(cmd(2, 9), 2, 30)) << "the client logs in again and re-enters";
    ASSERT_TRUE(until([] {
        return getDaoHuMainNode() == nullptr && getDaoHuReplayNode() == nullptr;
    })) << "the login success closes the main screen and the replay";
    ASSERT_TRUE(until([] { return !GetVisibleUI_Reconnect().has_value(); }));

    PushUI(UI_DaoHu_TiaoZhanRiZhi());
    bool found = false;
    // Searches the whole log, not just its first entry, so the check does not depend on the order
    // in which entries are read back.
    for (const DuelLogEntry& e : duelLogEntries())
        found = found || (e.name == "小草" && e.result == 1);
    EXPECT_TRUE(found) << "the bout before the drop is read back from the device";
    EXPECT_NE(onScene(kLogList), nullptr);
}

}  // namespace
