// The sky tower end to end against the solo-challenges scenario: a floor climbed with its
// panel (20-10), its welcome and cleared banners (20-13 off and on), its first clear claimed
// with 7-91, and the next floor asked once with 20-81; the reward list of a difficulty; and
// the sweep of the first difficulty from floor 12, floor by floor (7-63, 7-64), stopping at
// the trader question of floor 15 and going on to the last floor.
#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/FirstClearPanel.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/InstanceHub.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/SkyTower.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

class SkyTowerEndToEndTest : public e2e::ClientPeerTest {
protected:
    // In the world with the tower open and the instance records of 20-2 in.
    void enterWithTheTowerRecords() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("solo-challenges.json"));
        if (FunctionRow* row = Lock_Function(kTowerFunction)) row->Learned = true;
        Player_GetPlayers()->Attribute->Level = 60;
        Player_GetPlayers()->Attribute->FightScore = 1000000;
        PushUI(UI_Main_FuBen(4, false, nullptr));
        ASSERT_TRUE(peerGot(cmd(20, 1)));
        ASSERT_TRUE(until([] { return FuBen_Page4_Data().size() >= 2 && FuBen_Page4_Data()[0].nTopFloor == 20; }))
            << "20-2's tower records";
        CloseUI_Main_FuBen(true);
        run(0.5);
    }
    // The text of the floor banner on the scene (empty without one).
    static std::string bannerText() {
        engine::Node* banner = getHelloWorld();
        if (!banner || banner->getChildren().empty()) return {};
        for (const auto& child : banner->getChildren().front()->getChildren()) {
            if (auto* text = dynamic_cast<engine::Text*>(child.get())) return text->getString();
        }
        return {};
    }
};

TEST_F(SkyTowerEndToEndTest, AFloorClimbedWithItsPanelBannersFirstClearAndTheNextFloor) {
    ASSERT_NO_FATAL_FAILURE(enterWithTheTowerRecords());
    PushUI(UI_Main_FuBen_Enter("通天塔01", nullptr));
    run(0.5);
    Send_Msg_20_3();
    ASSERT_TRUE(peerGot(cmd(20, 3)));
    EXPECT_EQ(lastBody<netData::stQueryCopyEnter>(cmd(20, 3)).btcopynum(), 12);

    // 20-10: the HUD and the floor panel; 20-13 off: the standing welcome banner a second on.
    ASSERT_TRUE(until([] { return getTTTFight_Node() != nullptr && getTTTFightData().Floor == 1; }));
    EXPECT_EQ(getTTT_degree(), 1);
    engine::Node* next = FindWidByTagEx(getTTTFight_Node(), kTTTNextFloor);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(until([] { return bannerText() == "欢迎挑战第1层"; })) << "the welcome banner";
    EXPECT_FALSE(next->isVisible());

    // The guardian killed: 20-13 on brings the cleared banner and the next-floor button, 7-90
    // the first-clear panel of floor 1 of the second difficulty.
    netData::stFightAttackSkill cast;
    cast.set_target(951);
    cast.set_skillid(943001);
    send_msg(make_cmd(7, 8), cast);
    ASSERT_TRUE(until([] { return bannerText() == "第1层已通关，传送门已开启"; })) << "the cleared banner";
    EXPECT_TRUE(next->isVisible());
    ASSERT_TRUE(until([] { return GetVisibleUI_TTTFirstReward().has_value(); })) << "7-90's panel";
    run(0.5);
    tap(onScene(kFCClaim));
    ASSERT_TRUE(peerGot(cmd(7, 91)));
    EXPECT_FALSE(GetVisibleUI_TTTFirstReward().has_value()) << "the claim closes the panel";
    EXPECT_EQ(tttFirstRewardIcons().size(), 6u) << "the six prizes of floor 7201 fly to the bag";
    run(0.5);

    // The next floor: one 20-81 however often the button is pressed meanwhile.
    tap(next);
    ASSERT_TRUE(peerGot(cmd(20, 81)));
    tap(next);
    ASSERT_TRUE(until([] { return getTTTFightData().Floor == 2; })) << "20-10 of floor 2";
    ASSERT_TRUE(until([next] { return !next->isVisible(); })) << "floor 2 started (20-13 off)";
    EXPECT_EQ(peer_->messages(cmd(20, 81)).size(), 1u);
    EXPECT_EQ(getTTTFight_Node(), FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(),
                                                 kTTTNextFloor)
                                      ->getParent())
        << "the one panel kept";
}

TEST_F(SkyTowerEndToEndTest, TheRewardListAndASweepPastTheTraderQuestion) {
    ASSERT_NO_FATAL_FAILURE(enterWithTheTowerRecords());
    PushUI(UI_Main_FuBen_Enter("通天塔", nullptr));
    run(0.5);
    engine::Node* entry = getMainFuBenEnterNode();
    ASSERT_NE(entry, nullptr);

    // The reward list of the first difficulty: its 20 floors, all reached.
    tap(FindWidByTagEx(entry, kEnterRewardList));
    ASSERT_TRUE(GetVisibleUI_TTT_ReWard().has_value());
    EXPECT_EQ(ST_ReWard().size(), 20u);
    EXPECT_EQ(getTTTCategory().nTopFloor, 20);
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTagEx(getTTTReWardNode(), kTTTRLList));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->getItems().empty());
    run(0.5);
    tap(FindWidByTagEx(getTTTReWardNode(), kTTTRLClose));
    EXPECT_FALSE(GetVisibleUI_TTT_ReWard().has_value());

    // The sweep from floor 12: floors 13 and 14, then the trader question of floor 15.
    tap(FindWidByTagEx(entry, kEnterSweep));
    ASSERT_NE(getSDangMainNode(), nullptr);
    run(0.5);
    tap(FindWidByTagEx(getSDangMainNode(), kSDStart));
    ASSERT_TRUE(peerGot(cmd(7, 63)));
    ASSERT_TRUE(until([] { return get_TTT_SDang_ShopTip_MainNode() != nullptr; })) << "the trader question";
    EXPECT_EQ(peer_->messages(cmd(7, 63)).size(), 2u);
    EXPECT_EQ(sDangBoxCount(), 2);
    EXPECT_TRUE(sDangRunning());
    run(0.5);

    // Sweeping on: floors 15 to 20, then the finished look.
    tap(FindWidByTagEx(get_TTT_SDang_ShopTip_MainNode(), kSDTraderSweepOn));
    ASSERT_TRUE(peerGot(cmd(7, 63), 3));
    EXPECT_EQ(get_TTT_SDang_ShopTip_MainNode(), nullptr);
    ASSERT_TRUE(until([] { return sDangLook() == SDangLook::Finished; })) << "the last floor";
    EXPECT_EQ(sDangBoxCount(), 8);
    EXPECT_FALSE(sDangRunning());
    run(1);
    EXPECT_EQ(peer_->messages(cmd(7, 63)).size(), 8u);
}

}  // namespace
