// The leaderboards end to end against the ranks scenario: the HUD's leaderboard on the total
// fight score with the player's second-place medal, a tab switch, the refresh once its 10 s
// lock has run out, a row's player menu with its detail request and the go-to into the growth
// guide closing the board; the war-god tower's ranking button on the tower's type; the older
// leaderboard's unasked own ranks and cooldown changing nothing seen; the login's targets with
// their popup, the role panel's achievement button at the first claimable target's group, a
// claim, a refusal and a target reached while the window shows, without a popup; the role
// panel's title button on the claimable title, its activation and wearing, an owned title's time
// running out and the 2-77 popup leading into the window.
#include "about_logic_3.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EquipHub.h"
#include "client/equip/Strengthen.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTower.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/AchieveInfo.h"
#include "client/ranks/AchieveView.h"
#include "client/ranks/RankData.h"
#include "client/ranks/RankMain.h"
#include "client/ranks/RankOld.h"
#include "client/ranks/RankRow.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleView.h"
#include "client/social/RoleMenu.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

class RanksEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("ranks.json"));
        ASSERT_TRUE(until([] { return rankOldCountdown() == 30; }));
    }
    static engine::Node* portrait() {
        engine::Node* holder = FindWidByTagEx(getPlayerHeadNode(), hudtag::kPortraitHolder);
        return holder ? holder->getChildByTag(hudtag::kPortrait) : nullptr;
    }
    static engine::Node* w(int tag) { return FindWidByTag(rankMainRoot(), tag, kRankMainLayout); }
    static std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(w(tag));
        return t ? t->getString() : "(none)";
    }
    static std::string image(engine::Node* n) {
        auto* i = dynamic_cast<engine::ImageView*>(n);
        return i ? i->getFile() : "(none)";
    }
    static int tabTag(int type) {
        const auto& tabs = rankTabs();
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i].type == type) return kRMFirstTab + static_cast<int>(i);
        return 0;
    }
};

TEST_F(RanksEndToEndTest, TheHudsLeaderboardShowsTheFightScoreSwitchesRefreshesAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(rankOldOwnRank(0), kRankNotRanked);
    EXPECT_EQ(rankOldOwnRank(1), 5);
    EXPECT_EQ(rankOldOwnRank(2), 3);
    EXPECT_FALSE(GetVisibleUI_RankMain().has_value()) << "the older board's replies open nothing";
    ASSERT_TRUE(until([] { return GetVisibleUI_AchieveAccomplish().has_value(); }));
    CloseUI_AchieveAccomplish();

    run(0.2);
    const int fullScreen = fullScreenCount();
    tap(hudMenuButton(hudtag::kRanking));
    ASSERT_TRUE(until([] { return GetVisibleUI_RankMain().value_or(false); }, 5));
    ASSERT_TRUE(peerGot(cmd(22, 4)));
    ASSERT_TRUE(until([] { return text(kRMOwnRank) == "2" && w(kRMOwnRank)->isVisible(); }));
    EXPECT_EQ(rankMainType(), 9);
    EXPECT_EQ(image(w(kRMMedal)), kRankMedal2);
    EXPECT_FALSE(w(kRMNotRanked)->isVisible());
    EXPECT_EQ(fullScreenCount(), fullScreen + 1);

    // The level tab: the player first.
    tap(w(tabTag(11)));
    ASSERT_TRUE(peerGot(cmd(22, 4), 2));
    ASSERT_TRUE(until([] { return text(kRMOwnRank) == "1"; }));
    EXPECT_EQ(rankMainType(), 11);
    tap(w(tabTag(9)));
    ASSERT_TRUE(until([] { return text(kRMOwnRank) == "2" && getRankList(9).size() == 4; }));

    // The refresh takes touches once 10 s have passed since the opening.
    auto* refresh = dynamic_cast<engine::Widget*>(w(kRMRefresh));
    run(10.5);
    ASSERT_TRUE(refresh->isTouchEnabled());
    tap(refresh);
    ASSERT_TRUE(peerGot(cmd(22, 9)));
    ASSERT_TRUE(until([] { return getRankList(9).size() == 3; }));
    EXPECT_EQ(text(kRMOwnRank), "2");

    // A row's menu asks for the player's details.
    run(0.5);
    engine::Widget* first = UI_RankMainItem(1, false);
    ASSERT_NE(first, nullptr);
    tap(FindWidByTag(first, kRRView, kRankRowLayout));
    ASSERT_TRUE(peerGot(cmd(2, 168)));
    ASSERT_TRUE(until([] { return GetVisibleUI_FriendsAndStranger().value_or(false); }, 5));
    CloseUI_FriendsAndStranger();

    // The fight score's go-to opens the growth guide and closes the board.
    tap(w(kRMGoTo));
    ASSERT_TRUE(until([] { return !GetVisibleUI_RankMain().has_value(); }, 5));
    EXPECT_TRUE(GetVisibleUI_Strengthen2().value_or(false));
    CloseUI_Strengthen2();
    EXPECT_EQ(fullScreenCount(), fullScreen) << "the board left full-screen mode";
}

TEST_F(RanksEndToEndTest, TheTowersRankingButtonOpensTheTowerType) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return GetVisibleUI_AchieveAccomplish().has_value(); }));
    CloseUI_AchieveAccomplish();
    Player_GetPlayers()->Attribute->Level = 99;
    PushUI(UI_MarsTower());
    ASSERT_TRUE(until([] { return GetVisibleUI_MarsTower().value_or(false); }, 5));
    tap(FindWidByTagEx(g_ReturnMarsTowerMain(), kTowerRanking));
    ASSERT_TRUE(until([] { return GetVisibleUI_RankMain().value_or(false); }, 5));
    EXPECT_EQ(rankMainType(), 40);
    ASSERT_TRUE(until([] { return getRankList(40).size() == 2; }));
    run(0.3);
    EXPECT_TRUE(w(kRMNotRanked)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Button*>(w(kRMGoTo))->getNormalFile(), std::string(kRankImages) + "nph_03_09.png");
    CloseUI_RankMain();
    CloseUI_MarsTower();
}

TEST_F(RanksEndToEndTest, TheLoginsTargetsPopUpAndTheRolePanelClaimsThem) {
    ASSERT_NO_FATAL_FAILURE(enter());
    keepShown({63002});
    ASSERT_TRUE(until([] { return haveAccomplishAchieve() == 201; }));
    ASSERT_TRUE(until([] { return GetVisibleUI_AchieveAccomplish().value_or(false); }, 5));
    EXPECT_EQ(AchieveInfoManage->find(102)->state, BeReceived);
    run(3.3);
    EXPECT_FALSE(GetVisibleUI_AchieveAccomplish().has_value()) << "the popup closes itself";

    // The role tab from the HUD's portrait, which the entry's gold change drew; the claimable
    // target lights its dot.
    ASSERT_TRUE(portrait());
    EXPECT_NE(portrait()->getChildByTag(hudtag::kPortraitDot), nullptr);
    tap(portrait());
    ASSERT_TRUE(until([] { return roleWidget(kRoleAchieveTag) != nullptr; }, 5));
    EXPECT_NE(roleWidget(kRoleAchieveTag)->getChildByTag(kRoleDotTag), nullptr);
    tap(roleWidget(kRoleAchieveTag));
    ASSERT_TRUE(until([] { return GetVisibleUI_AchieveView(); }, 5));
    EXPECT_EQ(achieveViewGroup(), 2);
    run(0.3);
    ASSERT_NE(achieveRow(201), nullptr);
    tap(achieveRow(201)->part(kAVRowClaim));
    ASSERT_TRUE(peerGot(cmd(9, 75)));
    ASSERT_TRUE(until([] { return AchieveInfoManage->find(201)->state == BeReceived; }));
    run(0.3);
    EXPECT_TRUE(achieveRow(201)->part(kAVRowTaken)->isVisible());

    // The battle group's target: refused, then another target is reached while the window shows.
    tap(achieveTab(5)->idleImage());
    run(0.3);
    ASSERT_NE(achieveRow(501), nullptr);
    tap(achieveRow(501)->part(kAVRowClaim));
    ASSERT_TRUE(peerGot(cmd(9, 75), 2));
    ASSERT_TRUE(until([] { return shown(63002); }));
    ASSERT_TRUE(until([] { return AchieveInfoManage->find(701)->state == Accomplish; }));
    EXPECT_EQ(AchieveInfoManage->find(501)->state, Accomplish);
    EXPECT_FALSE(GetVisibleUI_AchieveAccomplish().has_value()) << "no popup over the window";
    run(0.3);
    EXPECT_TRUE(achieveTab(7)->redDot()->isVisible());
    tap(FindWidByTag(achieveViewRoot(), kAVClose, kAchieveViewLayout));
    EXPECT_FALSE(GetVisibleUI_AchieveView());
    CloseUI_Equip_Develop();
}

TEST_F(RanksEndToEndTest, TheRolePanelsTitlesActivateWearRunOutAndTheNewTitlesPopupLeadsIn) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return getCanGetTitle() == 902005; }));
    ASSERT_TRUE(until([] { return GetVisibleUI_AchieveAccomplish().has_value(); }));
    CloseUI_AchieveAccomplish();
    // The role tab from the HUD's portrait.
    ASSERT_TRUE(portrait());
    tap(portrait());
    ASSERT_TRUE(until([] { return roleWidget(kRoleTitlesTag) != nullptr; }, 5));
    tap(roleWidget(kRoleTitlesTag));
    ASSERT_TRUE(until([] { return GetVisibleUI_TitleView().value_or(false); }, 5));
    EXPECT_EQ(titleViewSelection(), 902005);
    EXPECT_EQ(titleViewGroup(), g_TitleGroup::Vip);
    auto part = [](int tag) { return FindWidByTag(titleViewRoot(), tag, kTitleViewLayout); };
    ASSERT_TRUE(part(kTVActivate)->isVisible());

    tap(part(kTVActivate));
    ASSERT_TRUE(peerGot(cmd(2, 150)));
    ASSERT_TRUE(until([] { return TitleInfoManage->find(902005)->emState == ETS_GOT; }));
    ASSERT_TRUE(until([&] { return part(kTVWear)->isVisible(); }));
    tap(part(kTVWear));
    ASSERT_TRUE(peerGot(cmd(2, 75)));
    ASSERT_TRUE(until([] { return TitleInfoManage->find(902005)->bUsed; }));
    ASSERT_TRUE(until([&] { return part(kTVTakeOff)->isVisible(); }));
    ASSERT_TRUE(until([] { return GetVisibleUI_TitleSuccess().value_or(false); }));

    // The new title's popup leads into the window at that title.
    tap(part(kTVClose));
    ASSERT_FALSE(GetVisibleUI_TitleView().has_value());
    tap(FindWidByTag(titleSuccessRoot(), kTSGoTo, kTitleSuccessLayout));
    ASSERT_TRUE(until([] { return GetVisibleUI_TitleView().value_or(false); }, 5));
    EXPECT_FALSE(GetVisibleUI_TitleSuccess().has_value());
    EXPECT_EQ(titleViewSelection(), 902006);
    EXPECT_EQ(titleViewGroup(), g_TitleGroup::Holiday);

    // The owned timed title: its time left, then its end.
    tap(part(kTVFirstTab + 6));
    ASSERT_EQ(titleViewSelection(), 902007);
    run(1.2);
    EXPECT_NE(dynamic_cast<engine::Text*>(part(kTVTime))->getString(), "");
    ASSERT_TRUE(until([] { return TitleInfoManage->find(902007)->emState == ETS_NONE; }, 40));
    EXPECT_EQ(dynamic_cast<engine::Text*>(part(kTVTime))->getString(), "");
    EXPECT_FALSE(part(kTVWear)->isVisible());
    EXPECT_FALSE(part(kTVTakeOff)->isVisible());
    tap(part(kTVClose));
    CloseUI_Equip_Develop();
}

}  // namespace
