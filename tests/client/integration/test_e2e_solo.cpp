// The personal instances end to end against the solo-challenges scenario: the entry screen
// asks for the progress and fills on 7-65 and 2-15; enter sends 7-66; the accepted entry's
// first 7-67 opens the HUD and 7-68 the first-clear panel, whose claim sends 7-69 and whose
// reply closes it; the cleared run leaves once at its countdown's end. The sweep runs the free
// entry left, then a ticket bought through the purchase dialog pays for an extra run.
#include "about_fight.pb.h"
#include "about_fight_2.pb.h"
#include "about_trade.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/FirstClearPanel.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/instances/SingleFuBenSweep.h"
#include "client/kit/SysMsg.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

// The OK button of the kit's one-time prompt.
constexpr int kPromptOk = 8299;

class SoloEndToEndTest : public e2e::ClientPeerTest {};

TEST_F(SoloEndToEndTest, TheEntryScreenFillsOnTheProgressAndAClearedRunClaimsItsFirstClear) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("solo-challenges.json"));
    Player_GetPlayers()->Attribute->Level = 60;
    Player_GetPlayers()->Attribute->FightScore = 100000;

    PushUI(UI_Single_FuBen_Enter(1011, false));
    ASSERT_TRUE(peerGot(cmd(20, 1))) << "no record yet: the progress is asked for";
    ASSERT_TRUE(until([] { return getInitSingleFuBenData(); })) << "7-65";
    ASSERT_TRUE(until([] { return g_GetSingleTicket().second == 3; })) << "2-15";
    EXPECT_EQ(g_Getcpinfos().at(1001).ccnt, 2);
    EXPECT_EQ(g_GetSingleTicket().first, 1);
    run(0.5);

    tap(FindWidByTagEx(getSingleFuBenEnterNode(), kSEEnter));
    ASSERT_TRUE(peerGot(cmd(7, 66)));
    EXPECT_EQ(lastBody<netData::stEnterPerCopy>(cmd(7, 66)).cpno(), 1011);
    ASSERT_TRUE(until([] { return getFuBenFight_Node() != nullptr; })) << "the first 7-67";
    ASSERT_TRUE(until([] { return GetVisibleUI_Single_FuBenReward().has_value(); })) << "7-68's panel";
    run(0.5);
    tap(FindWidByTagEx(getSingleFuBenRewardNode(), kFCClaim));
    ASSERT_TRUE(peerGot(cmd(7, 69)));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Single_FuBenReward().has_value(); })) << "the reply closes it";
    EXPECT_EQ(getSingleFBFirstPass(), 1);
    ASSERT_NE(getFuBenFight_Node(), nullptr);
    EXPECT_NE(FindWidByTagEx(getFuBenFight_Node(), kFightExit)->getChildByTag(kExitPointerTag), nullptr)
        << "the exit pointer";

    // The cleared run's countdown was cut to a minute: at its end the client leaves once.
    EXPECT_LE(fuBenCountdown(), 60);
    ASSERT_TRUE(peerGot(cmd(7, 51), 1, 30));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !Is_Loading_2(); })) << "back in town";
    run(2);
    EXPECT_EQ(peer_->messages(cmd(7, 51)).size(), 1u);
}

// The sweep of a cleared row: its one free run goes out and is revealed, then the loop stops;
// a bought ticket arrives in the bag and pays for one extra run after the confirmation.
TEST_F(SoloEndToEndTest, TheSweepRunsTheFreeEntryThenABoughtTicketPaysForAnExtraRun) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("solo-challenges.json"));
    Player_GetPlayers()->Attribute->Level = 60;
    keepShown({380093});

    PushUI(UI_Single_FuBen_Enter(1001, false));
    ASSERT_TRUE(until([] { return getInitSingleFuBenData() && g_GetSingleTicket().second == 3; }));
    run(0.5);
    tap(FindWidByTagEx(getSingleFuBenEnterNode(), kSESweep));
    ASSERT_TRUE(GetVisibleUI_Single_FuBenSweep().has_value()) << "the sweep screen";

    engine::Node* sweep = onScene(kSSSweep);
    ASSERT_NE(sweep, nullptr);
    run(0.2);

    tap(sweep);
    ASSERT_TRUE(peerGot(cmd(7, 61)));
    EXPECT_EQ(lastBody<netData::stSweepPerCopy>(cmd(7, 61)).cpno(), 1001);
    ASSERT_TRUE(until([] { return !singleSweepState().running && !singleSweepState().revealing; }))
        << "the one free run revealed";
    EXPECT_TRUE(shown(380093));

    EXPECT_EQ(peer_->messages(cmd(7, 61)).size(), 1u) << "one request for the one free entry";
    EXPECT_EQ(g_Getcpinfos().at(1001).ccnt, 3);
    auto* list = dynamic_cast<engine::ListView*>(onScene(kSSList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 1u);

    // A ticket bought: the purchase dialog's buy sends 4-122; its ticket arrives with 3-2.
    GetSingleFTticket();
    ASSERT_TRUE(GetVisibleUI_Single_FuBenTips().has_value());
    run(0.2);
    tap(onScene(kSTBuy));
    ASSERT_TRUE(peerGot(cmd(4, 122)));
    EXPECT_EQ(lastBody<netData::stQuickBuyItem>(cmd(4, 122)).itemid(), 5301365);
    EXPECT_FALSE(GetVisibleUI_Single_FuBenTips().has_value());
    ASSERT_TRUE(until([] { return singleTicketsBought().today == 2; })) << "4-122 code 0";
    ASSERT_TRUE(until([] {
        auto* count = dynamic_cast<engine::Text*>(onScene(kSSTicketCount));
        return count && count->getString() == "1 / 1";
    })) << "the ticket in the bag";

    // The extra run: the confirmation first, then one request, then the stop.
    tap(sweep);
    ASSERT_TRUE(until([] { return onScene(kPromptOk) != nullptr; })) << "the confirmation";
    run(0.2);
    EXPECT_EQ(peer_->messages(cmd(7, 61)).size(), 1u);
    tap(onScene(kPromptOk));
    ASSERT_TRUE(peerGot(cmd(7, 61), 2));
    ASSERT_TRUE(until([] { return !singleSweepState().running && !singleSweepState().revealing; }));
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(singleSweepState().counter, 0);
    run(1);
    EXPECT_EQ(peer_->messages(cmd(7, 61)).size(), 2u);
}

}  // namespace
