// The welfare hall end to end against the welfare scenario: the HUD's welfare button lights
// with the tab dots of the entry's pushes and opens the hall on its first dotted tab; signing
// today, a login-day claim, the daily-charge claim and a lottery draw each go to the peer and
// their answers turn their dots off; 28-180 keeps the rate-app state and the HUD's button stays
// hidden. The HUD's activities button opens the total activeness, whose level-up goes to the
// peer and whose answer shows the reward popup, and a task's go button opens the daily list.
#include <functional>

#include "about_activities.pb.h"
#include "about_activities_3.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/ContinuousCharge.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/FavorableComment.h"
#include "client/activities/Funds.h"
#include "client/activities/GiftList.h"
#include "client/activities/LoginLottery.h"
#include "client/activities/SignIn.h"
#include "client/activities/SignMakeUp.h"
#include "client/activities/TotalActiveness.h"
#include "client/activities/WelfareHall.h"
#include "client/activities/WelfareState.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/RedDots.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

// The activeness screen's level-up button and task list, and a task row's go button.
constexpr int kLevelUpButton = 6, kTaskListTag = 21, kTaskGoTag = 8;
// The hall's make-up button, the make-up dialog's one-day button, a gift row's claim, the
// continuous-charge claim, the funds' buttons, a fund row's claim and the confirmation's OK.
constexpr int kMakeUpButton = 36289, kMakeUpOne = 6, kMakeUpClose = 5, kGiftClaim = 8, kContinuousClaim = 40;
constexpr int kLoginFundBuy = 13, kLoginFundList = 16, kLevelFundBuy = 23, kFundRowClaim = 8, kTripsOk = 46003;

class WelfareEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* hudButton(int tag) { return FindWidByTagEx(getPlayerHeadNode(), tag); }
    static bool hudDot(int tag) {
        engine::Node* button = hudButton(tag);
        engine::Node* dot = button ? button->getChildByTag(kRedDotTag) : nullptr;
        return dot && dot->isVisible();
    }
    // A widget of the total-activeness screen "活跃度界面03".
    static engine::Node* activenessWidget(int tag) {
        return onScreen("活跃度界面03", tag);
    }
    static bool enabled(engine::Node* node) {
        auto* widget = dynamic_cast<engine::Widget*>(node);
        return widget && widget->isEnabled();
    }
    // The claim button of the fund reward list's row of that index.
    static engine::Node* fundClaim(int index) {
        engine::Node* root = rootOf(native::GameDirector::getInstance().get_game_scene(), "新奖励02");
        std::function<engine::Node*(engine::Node*)> find = [&](engine::Node* n) -> engine::Node* {
            if (n->getTag() == kFundRowClaim && n->getName() == std::to_string(index)) return n;
            for (const auto& c : n->getChildren())
                if (engine::Node* hit = find(c.get())) return hit;
            return nullptr;
        };
        return root ? find(root) : nullptr;
    }
    static engine::Node* tripsOk() {
        engine::Node* trips = FindWidgetByName(engine::Director::instance().runningScene(), "UI_FuBen_Trips");
        return trips ? FindWidByTagEx(trips, kTripsOk) : nullptr;
    }
    static bool shown(int id) {
        for (const SysMsgRecent& r : sysMsgRecentList())
            if (r._nMsgId == id) return true;
        return false;
    }
};

TEST_F(WelfareEndToEndTest, TheHudsButtonOpensTheHallAndEachClaimTurnsItsDotOff) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("welfare.json"));
    keepShown({68000, kClaimItemMsg});
    ASSERT_TRUE(until([] { return welfareState().lotteryOpen && g_Favorable_Comment_State() == FavorableCommentState::CAN; }));
    EXPECT_TRUE(hudDot(hudtag::kWelfare));
    EXPECT_FALSE(hudButton(hudtag::kComment) && hudButton(hudtag::kComment)->isVisible())
        << "the rate-app button stays hidden";

    tapTopRowButton(hudtag::kWelfare);
    ASSERT_TRUE(until([] { return welfareHallOpen(); }));
    run(1);
    EXPECT_EQ(welfareCurrentTab(), kTabSignIn) << "today is not signed";
    ASSERT_TRUE(g_GetSignCurNode());
    tap(g_GetSignCurNode());
    ASSERT_TRUE(peerGot(cmd(28, 10)));
    ASSERT_TRUE(until([] { return !welfareState().tabDots[kTabSignIn]; }));
    EXPECT_TRUE(shown(68000));
    EXPECT_TRUE(g_IsSignToday());

    selectWelfareTab(kTabLoginDays);
    run(1);
    ASSERT_TRUE(giftRow(2));
    tap(FindWidByTag(giftRow(2), 8, "签到04"));
    ASSERT_TRUE(peerGot(cmd(28, 8)));
    EXPECT_EQ(lastBody<netData::stIconPrizeQueryGot>(cmd(28, 8)).index(), 1);
    ASSERT_TRUE(until([] { return !welfareState().tabDots[kTabLoginDays]; }));
    EXPECT_TRUE(shown(kClaimItemMsg));

    selectWelfareTab(kTabDailyCharge);
    run(1);
    ASSERT_TRUE(giftRow(1));
    tap(FindWidByTag(giftRow(1), 8, "签到04"));
    ASSERT_TRUE(until([] { return !welfareState().tabDots[kTabDailyCharge]; }));

    selectWelfareTab(kTabLottery);
    run(0.2);
    engine::Node* draw = FindWidByTagEx(loginLotteryNode(), 7);
    tap(draw);
    ASSERT_TRUE(peerGot(cmd(28, 217)));
    ASSERT_TRUE(until([] { return loginLotteryState().drawsLeft == 1; }));
    run(1);
    EXPECT_FALSE(loginLotteryState().spinTimer) << "the spin has landed";
    EXPECT_TRUE(welfareState().tabDots[kTabLottery]) << "a draw is left";
    ASSERT_TRUE(enabled(draw));
    // The second draw is refused with code 3: no spin, the button back.
    tap(draw);
    ASSERT_TRUE(peerGot(cmd(28, 217), 2));
    ASSERT_TRUE(until([draw] { return enabled(draw); }));
    EXPECT_FALSE(loginLotteryState().spinTimer);
    EXPECT_EQ(loginLotteryState().drawsLeft, 1);

    CloseUI_Encouragement();
    EXPECT_FALSE(welfareHallOpen());
}

TEST_F(WelfareEndToEndTest, AMakeUpTheOtherGiftKindsAndBothFundsGoToThePeer) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("welfare.json"));
    keepShown({68000, kClaimItemMsg, 131000, 132000});
    ASSERT_TRUE(until([] { return backSignCounts().max == 3 && welfareState().lotteryOpen; }));
    PushUI(UI_Encouragement(kTabSignIn, true, nullptr));
    run(1);
    ASSERT_TRUE(welfareHallOpen());

    // One missed day made up: 28-10 of type 1, then the month's make-ups from the 2-15.
    tap(onScreen("签到01", kMakeUpButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_Encouragement_SignIn2().value_or(false); }));
    EXPECT_EQ(backSignCounts().used, 1);
    tap(onScreen("签到05", kMakeUpOne));
    ASSERT_TRUE(peerGot(cmd(28, 10)));
    EXPECT_EQ(lastBody<netData::stIconDoSign>(cmd(28, 10)).signtype(), 1);
    ASSERT_TRUE(until([] { return backSignCounts().used == 2; }));
    EXPECT_TRUE(shown(68000));
    EXPECT_EQ(welfareState().signedCount, 1);
    tap(onScreen("签到05", kMakeUpClose));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Encouragement_SignIn2().has_value(); }));

    // The online, level and continuous-charge claims, each turning its tab's dot off.
    size_t claims = 0;
    for (auto [tab, kind] : std::vector<std::pair<int, int>>{{kTabOnline, kRewardOnline}, {kTabLevel, kRewardLevel}}) {
        ASSERT_TRUE(welfareState().tabDots[static_cast<size_t>(tab)]) << tab;
        selectWelfareTab(tab);
        run(1);
        ASSERT_TRUE(giftRow(1)) << tab;
        tap(FindWidByTag(giftRow(1), kGiftClaim, "签到04"));
        ASSERT_TRUE(peerGot(cmd(28, 8), ++claims)) << tab;
        EXPECT_EQ(lastBody<netData::stIconPrizeQueryGot>(cmd(28, 8)).type(), kind);
        EXPECT_EQ(lastBody<netData::stIconPrizeQueryGot>(cmd(28, 8)).index(), 0);
        ASSERT_TRUE(until([tab] { return !welfareState().tabDots[static_cast<size_t>(tab)]; })) << tab;
    }
    ASSERT_TRUE(welfareState().tabDots[kTabContinuous]);
    selectWelfareTab(kTabContinuous);
    run(0.5);
    EXPECT_EQ(continuousSelectedDay(), 1) << "the first claimable day";
    tap(onScreen("连续充值新", kContinuousClaim));
    ASSERT_TRUE(peerGot(cmd(28, 8), ++claims));
    EXPECT_EQ(lastBody<netData::stIconPrizeQueryGot>(cmd(28, 8)).type(), kRewardContinuous);
    ASSERT_TRUE(until([] { return !welfareState().tabDots[kTabContinuous]; }));
    EXPECT_TRUE(shown(kClaimItemMsg));

    // The login fund's last row claimed, the fund bought again (28-118), the level fund bought.
    selectWelfareTab(kTabFunds);
    run(0.5);
    ASSERT_TRUE(welfareState().tabDots[kTabFunds]);
    EXPECT_FALSE(enabled(onScreen("新奖励01", kLoginFundBuy))) << "bought with a row left";
    tap(onScreen("新奖励01", kLoginFundList));
    ASSERT_TRUE(until([] { return GetVisibleUI_FoudRewardInfo().value_or(false); }));
    run(0.5);
    ASSERT_TRUE(fundClaim(0));
    ASSERT_TRUE(enabled(fundClaim(0)));
    tap(fundClaim(0));
    ASSERT_TRUE(peerGot(cmd(28, 114)));
    EXPECT_EQ(lastBody<netData::stQueryFondPrize>(cmd(28, 114)).type(), 0);
    EXPECT_EQ(lastBody<netData::stQueryFondPrize>(cmd(28, 114)).index(), 0);
    ASSERT_TRUE(until([] { return loginFund().nGotValue == 31; }));
    EXPECT_TRUE(shown(131000));
    ASSERT_TRUE(until([] { return !welfareState().tabDots[kTabFunds]; }));
    CloseUI_FoudRewardInfo();

    ASSERT_TRUE(until([] { return enabled(onScreen("新奖励01", kLoginFundBuy)); })) << "every row claimed";
    tap(onScreen("新奖励01", kLoginFundBuy));
    ASSERT_TRUE(until([] { return GetVisibleUI_FuBen_Trips() == true; }));
    tap(tripsOk());
    ASSERT_TRUE(peerGot(cmd(28, 118)));
    ASSERT_TRUE(until([] { return loginFund().nGotValue == 0; }));
    EXPECT_TRUE(shown(132000));
    ASSERT_TRUE(until([] { return !GetVisibleUI_FuBen_Trips().has_value(); }));

    ASSERT_TRUE(enabled(onScreen("新奖励01", kLevelFundBuy)));
    tap(onScreen("新奖励01", kLevelFundBuy));
    ASSERT_TRUE(until([] { return GetVisibleUI_FuBen_Trips() == true; }));
    tap(tripsOk());
    ASSERT_TRUE(peerGot(cmd(28, 116)));
    EXPECT_EQ(lastBody<netData::stQueryBuyFond>(cmd(28, 116)).type(), 1);
    ASSERT_TRUE(until([] { return levelFund().nBGot == 1; }));
    ASSERT_TRUE(until([] { return !enabled(onScreen("新奖励01", kLevelFundBuy)); })) << "a bought level fund";
    CloseUI_Encouragement();
}

TEST_F(WelfareEndToEndTest, TheActivitiesButtonOpensTheActivenessWhoseLevelUpShowsItsReward) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("welfare.json"));
    ASSERT_TRUE(until([] { return activenessState().level == 2; }));
    EXPECT_TRUE(g_ActivityAll_RedDot()) << "350 of the 300 level 3 needs";
    engine::Node* button = hudButton(hudtag::kDaily);
    ASSERT_TRUE(button);
    button->setVisible(true);
    run(0.2);
    tap(button);
    ASSERT_TRUE(until([] { return GetVisibleUI_AcitivityInfo_All().value_or(false); }));
    run(0.5);

    tap(activenessWidget(kLevelUpButton));
    ASSERT_TRUE(peerGot(cmd(2, 158)));
    ASSERT_TRUE(until([] { return GetVisibleUI_AllActivity_Reward().value_or(false); })) << "level 3 is a display level";
    EXPECT_EQ(activenessState().level, 3);
    ASSERT_TRUE(until([] { return activenessState().exp == 70; }));
    CloseUI_AllActivity_Reward();
    run(0.2);

    // The first task row's go button opens the daily list on the task's tab and closes the screen.
    engine::Node* list = activenessWidget(kTaskListTag);
    ASSERT_TRUE(list && list->getChildByTag(1));
    tap(FindWidByTagEx(list->getChildByTag(1), kTaskGoTag));
    ASSERT_TRUE(until([] { return GetVisibleUI_AcitivityInfo().value_or(false); }));
    EXPECT_FALSE(GetVisibleUI_AcitivityInfo_All().value_or(false));
    EXPECT_EQ(currentActivityTab(), activenessState().tasks.front().dwAttach);
    CloseUI_AcitivityInfo();
}

}  // namespace
