// The arena and the city siege end to end against the arena-siege scenario: the arena opens,
// signs up, lands on the opponent and fights through the countdown, the timer and the result,
// which leaves the activity and brings the arena back; a fight is bought through the confirm
// and then at once with the skip flag; the siege's first reply opens nothing, the player's
// opening uses it and enters the running siege, whose map opens the fight HUD and the ranking,
// colours the players and revives by countdown; the quit question leaves only on confirm and
// the map change closes both overlays; the settlement follows and the daily gift is claimed.
#include "about_activities.pb.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuSure.h"
#include "client/duels/ArenaBout.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/ArenaSide.h"
#include "client/duels/SiegeFight.h"
#include "client/duels/SiegeMain.h"
#include "client/duels/SiegeRewards.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/support/NodeText.h"
#include "client/world/Actors.h"
#include "client/world/ActorPlates.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class ArenaSiegeEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("arena-siege.json"));
        Lock_Function_List()[kArenaFunction].Learned = true;
    }
    static std::string text(int tag) { return testsupport::textUnder(onScene(tag)); }
    static const Actor_Data* actor(int64_t tmpId) {
        for (const auto& [key, a] : Player_GetAllPlayers()) {
            if (a && a->TmpId == tmpId) return a.get();
        }
        return nullptr;
    }
    void openArena() {
        PushUI(UI_LeiTai_Main());
        ASSERT_TRUE(peerGot(cmd(28, 68)));
        ASSERT_TRUE(until([] { return text(arena_main::kRankText) == "暂未上榜"; }));
    }
};

TEST_F(ArenaSiegeEndToEndTest, ArenaSignsUpRevealsFightsAndComesBack) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openArena());
    EXPECT_EQ(Get_LeiTai_DATA().infos.size(), 3u);
    tap(onScene(arena_main::kSignUp));
    ASSERT_TRUE(peerGot(cmd(28, 62)));
    ASSERT_TRUE(until([] { return GetVisibleUI_LeiTai_Compele().has_value(); }));
    ASSERT_TRUE(until([] { return text(arena_main::kOpponentName) == "对手"; }));
    EXPECT_FALSE(GetVisibleUI_LeiTai_Compele());
    ASSERT_TRUE(until([] { return arenaCarousel().timer == 0; }));
    ASSERT_TRUE(until([] { return GetVisibleUI_LeiTai_DJS().has_value(); }));
    EXPECT_FALSE(GetVisibleUI_LeiTai_Main());
    ASSERT_TRUE(until([] { return GetUI_LeiTai_Battle_State(); }));
    EXPECT_FALSE(GetVisibleUI_LeiTai_DJS());
    ASSERT_TRUE(until([] { return GetVisibleUI_LeiTai_Result().has_value(); }));
    EXPECT_FALSE(GetUI_LeiTai_Battle_State());
    EXPECT_EQ(text(arena_bout::kPrizeLabel), "12");
    tap(onScene(arena_bout::kResultClose));
    ASSERT_TRUE(peerGot(cmd(9, 13)));
    run(1.5);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Main());
    ASSERT_TRUE(peerGot(cmd(28, 68), 2, 5));
    EXPECT_TRUE(GetVisibleUI_LeiTai_Main());
}

TEST_F(ArenaSiegeEndToEndTest, BuyingThroughTheConfirmThenAtOnceWithTheSkipFlag) {
    ASSERT_NO_FATAL_FAILURE(enter());
    Player_GetPlayers()->yb = 100;
    ASSERT_NO_FATAL_FAILURE(openArena());
    tap(onScene(arena_main::kBuy));
    ASSERT_TRUE(GetVisibleUI_LeiTai_BuyTime());
    tap(onScene(arena_side::kTickBox));
    tap(onScene(arena_side::kBuyOk));
    ASSERT_TRUE(peerGot(cmd(28, 145)));
    ASSERT_TRUE(until([] { return Get_LeiTai_DATA().buyedTime == 1; }));
    tap(onScene(arena_main::kBuy));
    EXPECT_FALSE(GetVisibleUI_LeiTai_BuyTime());
    ASSERT_TRUE(peerGot(cmd(28, 145), 2));
    ASSERT_TRUE(until([] { return Get_LeiTai_DATA().buyedTime == 2; }));
}

TEST_F(ArenaSiegeEndToEndTest, SiegeOpensOnTheSecondCallEntersAndLeavesOnConfirm) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The HUD's query and its reply: the arming flag swallows it, nothing opens.
    ASSERT_TRUE(peerGot(cmd(7, 36)));
    ASSERT_TRUE(until([] { return Get_WCZBDATA().ClanName == "青云门"; }));
    run(0.2);
    EXPECT_FALSE(GetVisibleUI_WCZB_Main());
    // The player's opening uses that data at once.
    PushUI(UI_WCZB_Main());
    ASSERT_TRUE(GetVisibleUI_WCZB_Main());
    EXPECT_EQ(peer_->messages(cmd(7, 36)).size(), 1u);
    EXPECT_EQ(text(siege_main::kLeaderName), "掌门");
    EXPECT_EQ(text(siege_main::kElderName[1]), "长老乙");
    EXPECT_TRUE(siegeRunning());
    tap(onScene(siege_main::kEnter));
    ASSERT_TRUE(peerGot(cmd(7, 35)));
    EXPECT_FALSE(GetVisibleUI_WCZB_Main());

    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 8800; }));
    ASSERT_TRUE(until([] { return is_ON_WCZB() && GetVisibleUI_WCZB_FightRank().has_value(); }));
    ASSERT_TRUE(until([] { return text(siege_fight::kHolder) == "青云门"; }));
    EXPECT_EQ(text(siege_fight::kRankName[0]), "云中君");
    ASSERT_TRUE(until([] {
        const Actor_Data* other = actor(90301);
        return other && other->Name == "敌方大将";
    }));
    const Actor_Data* other = actor(90301);
    EXPECT_EQ(other->nZone, 2);
    EXPECT_TRUE(other->Sender && other->Sender->getChildByTag(kActorSiegePanelTag));
    EXPECT_EQ(Player_GetPlayers()->nZone, 1);

    tap(onScene(siege_fight::kQuit));
    EXPECT_EQ(jiaZuSureText(), kSiegeQuitQuestion);
    run(0.5);
    EXPECT_TRUE(peer_->messages(cmd(7, 41)).empty()) << "nothing leaves before the confirm";
    jiaZuSureConfirm();
    ASSERT_TRUE(peerGot(cmd(7, 41)));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001; }));
    ASSERT_TRUE(until([] { return !is_ON_WCZB(); }));
    EXPECT_FALSE(GetVisibleUI_WCZB_FightRank());
    // The settlement arrives unasked.
    ASSERT_TRUE(until([] { return GetVisibleUI_WCZB_Price().has_value(); }));
    EXPECT_EQ(text(siege_rewards::kPriceLabel), "您作为战胜方可领取：");
}

TEST_F(ArenaSiegeEndToEndTest, TheHoldersMemberClaimsTheGift) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return Get_WCZBDATA().ClanName == "青云门"; }));
    ASSERT_TRUE(until([] { return Player_GetPlayers()->ClanName == "青云门"; }));
    PushUI(UI_WCZB_Main());
    ASSERT_TRUE(GetVisibleUI_WCZB_Main());
    tap(onScene(siege_main::kGift));
    ASSERT_TRUE(GetVisibleUI_WCZB_Gift());
    EXPECT_EQ(text(siege_rewards::kGiftStatus), "可领取");
    tap(onScene(siege_rewards::kGiftClaim));
    ASSERT_TRUE(peerGot(cmd(7, 38)));
    ASSERT_TRUE(until([] { return !GetVisibleUI_WCZB_Gift().has_value(); }));
    EXPECT_EQ(Get_WCZBDATA().CanRecive, 0);
}

}  // namespace
