// The welfare hall end to end against the welfare scenario: the HUD's welfare button lights
// with the tab dots of the entry's pushes and opens the hall on its first dotted tab; signing
// today, a login-day claim, the daily-charge claim and a lottery draw each go to the peer and
// their answers turn their dots off; 28-180 keeps the rate-app state and the HUD's button stays
// hidden. The HUD's activities button opens the total activeness, whose level-up goes to the
// peer and whose answer shows the reward popup, and a task's go button opens the daily list.
#include "about_activities.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/FavorableComment.h"
#include "client/activities/GiftList.h"
#include "client/activities/LoginLottery.h"
#include "client/activities/SignIn.h"
#include "client/activities/TotalActiveness.h"
#include "client/activities/WelfareHall.h"
#include "client/activities/WelfareState.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/RedDots.h"
#include "client/kit/SysMsg.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

// The activeness screen's level-up button and task list, and a task row's go button.
constexpr int kLevelUpButton = 6, kTaskListTag = 21, kTaskGoTag = 8;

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
    tap(FindWidByTagEx(loginLotteryNode(), 7));
    ASSERT_TRUE(peerGot(cmd(28, 217)));
    ASSERT_TRUE(until([] { return loginLotteryState().drawsLeft == 0; }));
    run(1);
    EXPECT_FALSE(welfareState().tabDots[kTabLottery]);
    EXPECT_FALSE(loginLotteryState().spinTimer) << "the spin has landed";

    CloseUI_Encouragement();
    EXPECT_FALSE(welfareHallOpen());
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
