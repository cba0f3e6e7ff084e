// The personal instances end to end against the solo-challenges scenario: the entry screen
// asks for the progress and fills on 7-65 and 2-15; enter sends 7-66; the accepted entry's
// first 7-67 opens the HUD and 7-68 the first-clear panel, whose claim sends 7-69 and whose
// reply closes it.
#include "about_fight.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/FirstClearPanel.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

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
}

}  // namespace
