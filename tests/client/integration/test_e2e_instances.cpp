// The instances end to end against the instances scenario: the hub on the daily tab, the gold
// card, its entry dialog and 20-3 with copy 2; the accepted entry closes hub and dialog; the
// first progress message opens the gold HUD with the combo counter; a gold monster killed by a
// cast pops its gold; the end panel's single
// claim sends 20-6 (2, 1) and 20-7 closes it; the exit asks FB_str_EXIT entry 2 and sends 7-51;
// the refused experience entry's reset offer leads to 20-42, and 20-43 to 20-34 and 20-1 again;
// the move back to town closes the HUD; the pavilion's reports end in its prompt, which leaves
// once ten seconds later; the tower's first floor shows "1/20", its badge and its new time.
#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/ComboKill.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/Accomplished.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/InstanceHub.h"
#include "client/instances/WuHunFBTips.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/world/ActorChecks.h"
#include "client/world/GameScene.h"
#include "engine/ui/Text.h"
#include "e2e_fixture.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

class InstancesEndToEndTest : public e2e::ClientPeerTest {
protected:
    // The gold texts popped over dead monsters on the map ("金币x" and the amount).
    static int goldPops() {
        engine::Node* map = game_Map_Return();
        if (!map) return 0;
        int n = 0;
        for (const auto& child : map->getChildren()) {
            auto* text = dynamic_cast<engine::Text*>(child.get());
            if (text && text->getString().rfind("金币x", 0) == 0) ++n;
        }
        return n;
    }
};

TEST_F(InstancesEndToEndTest, GoldRunClaimLeaveAndTheRefusedEntrysReset) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("instances.json"));
    for (int function : {10, 12, 14, 27}) {
        if (FunctionRow* row = Lock_Function(function)) row->Learned = true;
    }
    Player_GetPlayers()->Attribute->Level = 40;
    PushUI(UI_Main_FuBen(2, false, nullptr));
    ASSERT_TRUE(peerGot(cmd(20, 34)));
    ASSERT_TRUE(until([] { return FuBen_Page2_Data()[1].bCanEnter == 1 && subFuBenCard(2); }));
    tap(FindWidByTagEx(subFuBenCard(2), kCardTouch));
    ASSERT_TRUE(until([] { return getMainFuBenEnterNode() != nullptr; }));
    run(0.5);
    tap(FindWidByTagEx(getMainFuBenEnterNode(), kEnterButton));
    ASSERT_TRUE(peerGot(cmd(20, 3)));
    EXPECT_EQ(lastBody<netData::stQueryCopyEnter>(cmd(20, 3)).btcopynum(), 2);

    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == kGoldInstanceMap; }));
    ASSERT_TRUE(until([] { return getFuBenFight_Node() != nullptr; }));
    EXPECT_EQ(GetFuBen_Data().Types, "金币副本");
    EXPECT_EQ(getMainFuBenNode(), nullptr);
    ASSERT_TRUE(until([] { return comboKillView().open; })) << "the gold HUD's combo counter";

    // A gold monster beside the main role, seen alive by the HUD's watcher; the cast at it is
    // answered by its death, and its gold pops over it 0.3 s later.
    ASSERT_TRUE(until([] { return goldPerMonster().count(1402) == 1; })) << "the monsters' gold (20-85)";
    Actor_Data monster;
    monster.Type = 3;
    monster.TmpId = 950;
    monster.TableModelID = 1402;
    monster.Attribute->HP = 100;
    *monster.LogicPos = *Player_GetPlayers()->LogicPos;  // beside the main role
    Player_AddPlayer(ActorKey("Monster-950"), monster);
    run(0.3);
    EXPECT_EQ(goldPops(), 0);
    netData::stFightAttackSkill cast;
    cast.set_target(950);
    cast.set_skillid(943001);
    send_msg(make_cmd(7, 8), cast);
    ASSERT_TRUE(until([] { return !Player_CheckIsLife(std::optional<ActorKey>(ActorKey("Monster-950"))); }));
    ASSERT_TRUE(until([] { return goldPops() == 1; })) << "the gold over the dead monster";

    ASSERT_TRUE(until([] { return getAccomplishedNode() != nullptr; }));
    run(1.5);
    tap(FindWidByTagEx(getAccomplishedNode(), endTag(1, kEndClaim)));
    ASSERT_TRUE(peerGot(cmd(20, 6)));
    const auto claim = lastBody<netData::stQueryCopyAward>(cmd(20, 6));
    EXPECT_EQ(claim.btcopynum(), 2);
    EXPECT_EQ(claim.bttype(), 1);
    ASSERT_TRUE(until([] { return getAccomplishedNode() == nullptr; }));
    run(1);  // its hide animation

    tap(FindWidByTagEx(getFuBenFight_Node(), kFightExit));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, FB_str_EXIT[1]);
    fuBenTripsPress(true);
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001; }));
    EXPECT_EQ(getFuBenFight_Node(), nullptr) << "the move closes the HUD";

    // The experience entry refused: its reset offer, the confirmation, 20-42 and the refresh.
    Item_Data& item = Item_Create(990001, 12306);
    item.btLocation = LOC.BAG;
    item.dwCount = 1;
    CloseUI_Main_FuBen_Enter();
    run(0.6);
    PushUI(UI_Main_FuBen_Enter("经验副本", nullptr));
    run(0.5);
    tap(FindWidByTagEx(getMainFuBenEnterNode(), kEnterButton));
    ASSERT_TRUE(peerGot(cmd(20, 3), 2));
    const size_t asks = peer_->messages(cmd(20, 34)).size();
    // The reset offer's OK (the layout's confirm button) runs the daily reset, which asks to
    // confirm.
    constexpr int kOfferOk = 8299;
    ASSERT_TRUE(until([] { return onScene(kOfferOk) != nullptr; }));
    run(0.5);
    const int confirmations = fuBenTripsCount();
    tap(onScene(kOfferOk));
    ASSERT_EQ(fuBenTripsCount(), confirmations + 1);
    fuBenTripsPress(true);
    ASSERT_TRUE(peerGot(cmd(20, 42)));
    EXPECT_EQ(lastBody<netData::stQueryResetIns>(cmd(20, 42)).btcopytype(), 1);
    ASSERT_TRUE(peerGot(cmd(20, 34), asks + 1));
    ASSERT_TRUE(peerGot(cmd(20, 1), asks + 1));
}

TEST_F(InstancesEndToEndTest, ThePavilionEndsInItsPromptAndTheTowerFloorShowsItsLook) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("instances.json"));
    for (int function : {10, 12, 14, 27}) {
        if (FunctionRow* row = Lock_Function(function)) row->Learned = true;
    }
    Player_GetPlayers()->Attribute->Level = 40;
    PushUI(UI_Main_FuBen_Enter("藏宝阁", nullptr));
    run(0.5);
    Send_Msg_20_3();
    ASSERT_TRUE(peerGot(cmd(20, 3)));
    EXPECT_EQ(lastBody<netData::stQueryCopyEnter>(cmd(20, 3)).btcopynum(), 15);
    ASSERT_TRUE(until([] { return getFuBenFight_Node() != nullptr; }));
    EXPECT_EQ(GetFuBen_Data().Types, kPavilionType);
    ASSERT_TRUE(until([] { return ComCangBao(); })) << "the completion report";
    ASSERT_TRUE(until([] { return GetVisibleUI_WuHunFB_Tips().has_value(); })) << "the result prompt";
    const size_t leaves = peer_->messages(cmd(7, 51)).size();
    run(9);
    EXPECT_EQ(peer_->messages(cmd(7, 51)).size(), leaves) << "not before its ten seconds";
    ASSERT_TRUE(peerGot(cmd(7, 51), leaves + 1));
    run(2);
    EXPECT_EQ(peer_->messages(cmd(7, 51)).size(), leaves + 1) << "once";
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !getFuBenFight_Node(); }));

    CloseUI_Main_FuBen_Enter();
    run(0.6);
    PushUI(UI_Main_FuBen_Enter("通天塔", nullptr));
    run(0.5);
    Send_Msg_20_3();
    ASSERT_TRUE(peerGot(cmd(20, 3), 2));
    EXPECT_EQ(lastBody<netData::stQueryCopyEnter>(cmd(20, 3)).btcopynum(), 6);
    ASSERT_TRUE(until([] { return getFuBenFight_Node() != nullptr && getTTTFightData().Floor == 1; }));
    EXPECT_EQ(FindWidByTagEx(getFuBenFight_Node(), kFightWave)->isVisible(), true);
    EXPECT_EQ(dynamic_cast<engine::Text*>(FindWidByTagEx(getFuBenFight_Node(), kFightWave))->getString(), "1/20");
    EXPECT_NE(FindWidByTagEx(getFuBenFight_Node(), kFightInfo)->getChildByTag(kTowerBadgeTag), nullptr)
        << "the floor's badge";
    ASSERT_TRUE(until([] { return fuBenCountdown() <= 170 && fuBenCountdown() > 160; })) << "20-12's time left";
}

}  // namespace
