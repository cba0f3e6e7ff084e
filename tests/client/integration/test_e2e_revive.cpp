// The revive dialog, the gift code, the idle-map choice and the offline report end to end. The
// revive session: an offline report, then a death whose revive wait refuses the first
// on-the-spot tap; the second one revives (7-13 type 0), the next death runs its countdown out
// (7-13 type 1), and the last one closes when the main role lives again by 2-70, sending
// nothing. A gift code taken and one refused, and an idle-map choice refused with 2-120.
// Auto-fight with auto-revive on asks the open dialog: the revive wait refuses, and auto-fight
// stops; once the wait is over, its next tick revives on the spot and closes the dialog.
#include "about_activities.pb.h"
#include "about_fight.pb.h"
#include "about_logic_4.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoState.h"
#include "client/hud/GiftCode.h"
#include "client/hud/IdleExp.h"
#include "client/hud/Revive.h"
#include "client/kit/SysMsg.h"
#include "e2e_fixture.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

class ReviveE2ETest : public e2e::ClientPeerTest {
protected:
    std::vector<int> reliveTypes() const {
        std::vector<int> out;
        for (const auto& m : peer_->messages(cmd(7, 13))) {
            netData::stFightRelive r;
            EXPECT_TRUE(r.ParseFromString(m.body));
            out.push_back(r.relivetype());
        }
        return out;
    }
};

TEST_F(ReviveE2ETest, DeathsReviveOnTheSpotByCountdownAndByTheServer) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("revive.json"));
    run(3);  // the map's loading screen goes

    // The offline report, and its button's message.
    ASSERT_TRUE(until([] { return onScene(kOffLineGainButtonTag) != nullptr; }, 10));
    tap(onScene(kOffLineGainButtonTag));
    EXPECT_TRUE(shown(kOffLineGainMsg));
    EXPECT_EQ(onScene(kOffLineGainButtonTag), nullptr);

    // The first death: the wait refuses the first tap, the second revives on the spot.
    ASSERT_TRUE(until([] { return reviveViewRoot() != nullptr; }, 10));
    EXPECT_EQ(reviveViewRecord()->szKillName, "赤焰");
    EXPECT_EQ(revivePrice(), 0) << "level 30 revives free";
    tap(FindWidByTag(reviveViewRoot(), kReviveHereTag));
    EXPECT_TRUE(shown(kReviveWaitMsg));
    run(0.5);
    EXPECT_TRUE(peer_->messages(cmd(7, 13)).empty());
    ASSERT_TRUE(until([] { return reviveViewRecord()->iMapReviveTime == 0; }, 10));
    EXPECT_GT(reviveCountdown(), 15);
    tap(FindWidByTag(reviveViewRoot(), kReviveHereTag));
    ASSERT_TRUE(peerGot(cmd(7, 13), 1, 5));
    EXPECT_EQ(reliveTypes(), std::vector<int>{kReviveHere});

    // The second death counts down to a town revive.
    ASSERT_TRUE(
        until([] { return reviveViewRoot() && reviveViewRecord()->szKillName == "系统"; }, 10));
    EXPECT_EQ(reviveCountdown(), kReviveCountdown);
    ASSERT_TRUE(peerGot(cmd(7, 13), 2, 45));
    EXPECT_EQ(reliveTypes(), (std::vector<int>{kReviveHere, kReviveTown}));

    // The third closes when the server revives the role; nothing more is sent.
    ASSERT_TRUE(
        until([] { return reviveViewRoot() && reviveViewRecord()->free_revive_cnt == 1; }, 10));
    ASSERT_TRUE(until([] { return reviveViewRoot() == nullptr; }, 10));
    run(35);
    EXPECT_EQ(peer_->messages(cmd(7, 13)).size(), 3u) << "the third request only";
}

TEST_F(ReviveE2ETest, AutoFightRevivesThroughTheDialogAndStopsWhenItIsRefused) {
    // The revive session with a death the server tells as it does in a fight, once the map has
    // loaded: the main role dead (2-70) and its death record (2-106) with a revive wait of 3 s.
    startPeer("", R"({"base": "revive.json", "name": "revive-auto-fight", "game": {"rules": [
        {"on": "2-9", "times": 1, "note": "the main role killed", "do": [
            {"send": "2-70", "after": 4, "body": {"dwTmpId": 70001, "curLifeState": 1}},
            {"send": "2-106", "after": 4, "body": {"MapID": 1001, "szKillName": "赤焰",
                "iMapReviveTime": 3, "free_revive_cnt": 0, "nEquipID": 0}}]}]}})");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    run(3);  // the map's loading screen goes before the death
    autoFightSettings().autoRelive = 1;
    if (!GetIsAutoFight()) AutoFight();

    // The revive wait refuses an automatic revive on the spot: auto-fight stops.
    ASSERT_TRUE(until([] { return reviveViewRoot() != nullptr; }, 10));
    ASSERT_TRUE(until([] { return !GetIsAutoFight(); }, 1));
    EXPECT_NE(reviveViewRoot(), nullptr);
    EXPECT_TRUE(peer_->messages(cmd(7, 13)).empty());

    // Started again once the wait is over, its next tick revives on the spot.
    ASSERT_TRUE(until([] { return reviveViewRecord()->iMapReviveTime == 0; }, 10));
    AutoFight();
    run(2 * kAutoFightTick);
    EXPECT_EQ(reviveViewRoot(), nullptr);
    ASSERT_TRUE(peerGot(cmd(7, 13), 1, 5));
    EXPECT_EQ(reliveTypes(), std::vector<int>{kReviveHere});
    EXPECT_TRUE(GetIsAutoFight());
}

TEST_F(ReviveE2ETest, GiftCodesAndAnIdleMapChoiceAgainstThePeer) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("revive.json"));
    run(3);  // the map's loading screen goes

    PushUI(UI_PackageCode());
    ASSERT_NE(onScene(kPackageCodeInputTag), nullptr);
    type(onScene(kPackageCodeInputTag), "GIFT45");
    tap(onScene(kPackageCodeConfirmTag));
    ASSERT_TRUE(peerGot(cmd(23, 2), 1, 5));
    netData::stCheckActiveCodeRequest sent;
    ASSERT_TRUE(sent.ParseFromString(peer_->messages(cmd(23, 2)).back().body));
    EXPECT_EQ(sent.m_uccode(), "GIFT45");
    EXPECT_EQ(sent.m_uccodetype(), packageCodeChannel());
    ASSERT_TRUE(until([] { return GetVisibleUI_Activation_Exchange_Tips() == true; }, 5));
    EXPECT_TRUE(onScene(kExchangeOkTextTag)->isVisible());
    tap(onScene(kExchangeCloseTag));
    EXPECT_FALSE(GetVisibleUI_Activation_Exchange_Tips().has_value());

    run(10.5);
    PushUI(UI_PackageCode());
    type(onScene(kPackageCodeInputTag), "USED45");
    tap(onScene(kPackageCodeConfirmTag));
    ASSERT_TRUE(peerGot(cmd(23, 2), 2, 5));
    ASSERT_TRUE(until([] { return GetVisibleUI_Activation_Exchange_Tips() == true; }, 5));
    EXPECT_TRUE(onScene(kExchangeFailTextTag)->isVisible());
    EXPECT_FALSE(onScene(kExchangeOkTextTag)->isVisible());
    CloseUI_Activation_Exchange_Tips();

    PushUI(UI_GuaJiSend());
    tap(onScene(kGuaJiFirstTag));
    ASSERT_TRUE(peerGot(cmd(2, 121), 1, 5));
    netData::stQueryEnterGJMapWithDiff choice;
    ASSERT_TRUE(choice.ParseFromString(peer_->messages(cmd(2, 121)).back().body));
    EXPECT_EQ(choice.type(), 0);
    EXPECT_FALSE(GetVisibleUI_GuaJiSend().has_value());
    ASSERT_TRUE(until(
        [] {
            for (const auto& q : sysMsgQueue(ENUM_TIPS_POS.CENTERED)) {
                if (q.nMsgId == 84003) return true;
            }
            return sysMsgShowCount(ENUM_TIPS_POS.CENTERED) > 0;
        },
        5));
}

}  // namespace
