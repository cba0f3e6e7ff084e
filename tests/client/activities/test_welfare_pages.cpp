// The hall's own pages: the funds and their reward list, the login lottery's draw and spin,
// the continuous-charge page, and the rate-app reward.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <limits>

#include "WelfareFixture.h"
#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "client/activities/ContinuousCharge.h"
#include "client/activities/FavorableComment.h"
#include "client/activities/WelfareCells.h"
#include "client/activities/WelfareHall.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

using namespace client;

namespace {

// Widgets of the layouts.
constexpr int kLoginBuy = 13, kLoginBought = 14, kLoginDot = 15, kLevelBuy = 23, kLevelDone = 27;
constexpr int kListRows = 5;
// The lottery's prize slots have consecutive tags from 11, so slot n is at 11 + n - 1.
constexpr int kDraw = 7, kPointer = 3, kSlotFirst = 11;
// The item slots of the chosen day also run on from their first tag, 31.
constexpr int kDayCharged = 37, kDayNeeded = 38, kDayClaim = 40, kDayGoCharge = 41, kDaySlotFirst = 31, kBar = 20;
constexpr int kRateGo = 3, kRateClaim = 4;

// Each tuple is type, claimed-row mask, price and bought flag. Mind the field names: the mask goes
// into gotvalue, while got is the bought flag. The mask is 64 bits wide here so that a test can
// pass either a bit pattern or -1 before the narrowing.
netData::stFondInfo fonds(std::vector<std::tuple<int, int64_t, int, int>> infos, int loginDays) {
    netData::stFondInfo m;
    for (auto [type, got, yb, bought] : infos) {
        auto* i = m.add_infos();
        i->set_type(type);
        i->set_gotvalue(static_cast<int32_t>(got));
        i->set_yb(yb);
        i->set_got(bought);
    }
    m.set_logindays(loginDays);
    return m;
}

// A null node or one that is no widget counts as disabled too, so only a true result proves that
// the button exists.
bool enabled(engine::Node* node) {
    auto* w = dynamic_cast<engine::Widget*>(node);
    return w && w->isEnabled();
}

class WelfarePagesTest : public welfaretest::WelfareFixture {
protected:
    // Keep is set, so the page under test opens whatever dots the earlier replies have lit.
    void openTab(int tab) {
        PushUI(UI_Encouragement(tab, true, nullptr));
        frames(2);
    }
};

TEST_F(WelfarePagesTest, FundsDotBuyButtonsAndTheirConfirmations) {
    // These defaults hold before any reply: the level fund counts as bought until the server says
    // otherwise, so it cannot be offered too early.
    EXPECT_EQ(loginFund().nYB, 100);
    EXPECT_EQ(levelFund().nBGot, 1) << "the level fund reads bought before the first 28-113";
    role()->Attribute->Level = 25;
    // Login fund bought with rows 1 and 2 claimed (5 rows); 3 login days reach row 3.
    CallBack_28_113(fonds({{0, 0b11, 100, 1}, {1, 0, 200, 0}, {5, 0, 0, 0}}, 3));
    // The unknown type is logged, and the two valid funds in the same message still apply.
    EXPECT_TRUE(log.count("28-113 with the fund type 5"));
    // Rows 1 and 2 are claimed and three login days reach row 3, which is enough to light the tab
    // and the HUD button.
    EXPECT_TRUE(welfareState().tabDots[kTabFunds]);
    EXPECT_TRUE(dots[hudtag::kWelfare]);
    openTab(kTabFunds);
    EXPECT_TRUE(widget(kLoginDot, "新奖励01")->isVisible());
    EXPECT_FALSE(enabled(widget(kLoginBuy, "新奖励01"))) << "bought and rows left";
    EXPECT_TRUE(widget(kLoginBought, "新奖励01")->isVisible());
    EXPECT_TRUE(enabled(widget(kLevelBuy, "新奖励01"))) << "the unbought level fund";

    keep(kFundNoYuanbaoMsg);
    // The level fund costs 200. At 199 the tap shows a message and no dialog; at exactly 200 it
    // goes on to the confirmation, so the price check lets equality through.
    role()->yb = 199;
    tap(widget(kLevelBuy, "新奖励01"));
    frames(1);
    EXPECT_TRUE(showed(kFundNoYuanbaoMsg));
    EXPECT_FALSE(GetVisibleUI_FuBen_Trips());
    role()->yb = 200;
    tap(widget(kLevelBuy, "新奖励01"));
    frames(1);
    ASSERT_TRUE(GetVisibleUI_FuBen_Trips()) << "a price equal to the yuanbao asks to confirm";

    // Every login row claimed re-enables the login fund's buy, which then buys again (28-118).
    CallBack_28_113(fonds({{0, 0b11111, 100, 1}, {1, 0xF, 200, 1}}, 7));
    // The state and its dot change inside the reply, while the buttons wait for the frame's
    // redraw. Both halves are checked because code that reads the state between the two sees the
    // new values.
    EXPECT_FALSE(welfareState().tabDots[kTabFunds]) << "the dot at once";
    EXPECT_FALSE(enabled(widget(kLoginBuy, "新奖励01"))) << "the page at the frame";
    frames(1);
    EXPECT_TRUE(enabled(widget(kLoginBuy, "新奖励01")));
    // The login fund can be bought again once its five rows are claimed, but the level fund is a
    // single purchase.
    EXPECT_FALSE(enabled(widget(kLevelBuy, "新奖励01"))) << "a bought level fund never re-enables";
    EXPECT_TRUE(widget(kLevelDone, "新奖励01")->isVisible());
    EXPECT_FALSE(welfareState().tabDots[kTabFunds]);
    // The two purchases use different messages: -1 sends the repeat buy as 28-118, and a fund type
    // sends 28-116 with that type. The taps above opened at most a confirmation, so one 28-118 in
    // all is expected.
    SendMsg_NewFoudBuy(-1);
    SendMsg_NewFoudBuy(kLevelFund);
    EXPECT_EQ(socket.count(make_cmd(28, 118)), 1);
    EXPECT_EQ(socket.last<netData::stQueryBuyFond>(make_cmd(28, 116)).type(), kLevelFund);
    CloseUI_Encouragement();
}

TEST_F(WelfarePagesTest, AnAllClaimedMaskOfThirtyTwoBitsReadsUnsigned) {
    // -1 on the wire: every row claimed; no row of the sample fund is left to light the dot.
    CallBack_28_113(fonds({{0, -1, 100, 1}}, 30));
    // As an int32, -1 has all 32 bits set. Kept unsigned it reads as every row claimed, and the
    // false below is the dot's state.
    EXPECT_EQ(loginFund().nGotValue, 0xFFFFFFFFu);
    EXPECT_FALSE(UpdateUI_NewFoud());
}

TEST_F(WelfarePagesTest, TheRewardListGreysRowsOfAnUnboughtFundAndFollows28_113) {
    // Nine login days would reach rows, so the grey buttons can come only from the fund not being
    // bought.
    CallBack_28_113(fonds({{0, 0, 100, 0}}, 9));
    PushUI(UI_FoudRewardInfo(loginFund(), fundLoginDays()));
    frames(2);
    ASSERT_TRUE(GetVisibleUI_FoudRewardInfo());
    engine::Node* list = widget(kListRows, "新奖励02");
    ASSERT_TRUE(list);
    // Walks the whole scene for the claim buttons, by name or by tag 8 under a name that starts
    // with a digit. It is called again after the redraw, since the pointers gathered before may
    // belong to replaced rows.
    auto claims = [] {
        std::vector<engine::Node*> out;
        // The walk calls itself, which a plain lambda cannot do by name, hence std::function.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (n->getName() == "Btn_Claim" || (!n->getName().empty() && std::isdigit(n->getName()[0]) &&
                                                 dynamic_cast<engine::Widget*>(n) && n->getTag() == 8))
                out.push_back(n);
            for (const auto& c : n->getChildren()) walk(c.get());
        };
        walk(native::GameDirector::getInstance().get_game_scene());
        return out;
    };
    std::vector<engine::Node*> buttons = claims();
    ASSERT_FALSE(buttons.empty());
    for (engine::Node* b : buttons) EXPECT_FALSE(enabled(b)) << "not bought: grey whatever the days";
    CallBack_28_113(fonds({{0, 0b1, 100, 1}}, 2));
    frames(1);
    // Of five rows the claimed first hides its button, leaving four visible. Two login days reach
    // row 2, so rows 3 to 5 show theirs grey.
    int shown = 0, open = 0;
    for (engine::Node* b : claims()) {
        shown += b->isVisible();
        open += b->isVisible() && enabled(b);
    }
    EXPECT_EQ(shown, 4) << "row 1 claimed";
    EXPECT_EQ(open, 1) << "two login days meet row 2 only";
    CloseUI_FoudRewardInfo();
}

TEST_F(WelfarePagesTest, TheLotterySpinsThirtySevenFramesAndHidesTheDrawnPrize) {
    // Draws left are the total days less index: 3 - 1 = 2 here. Code 3 loads the state without
    // starting a spin.
    netData::stQueryLoginHasPrizeInfo info;
    info.set_isopen(1);
    info.set_totaldays(3);
    info.set_index(1);
    info.set_thecode(3);
    info.set_starttime(static_cast<int32_t>(welfaretest::kMidJanuary));
    CallBack_28_218(info);
    EXPECT_TRUE(welfareState().lotteryDot);
    openTab(kTabLottery);
    // Key 1 sits in slot 3: drawn already, so hidden.
    auto cellOf = [this](int sort) { return cellIn(widget(kSlotFirst + sort - 1, "登入有礼01")); };
    ASSERT_TRUE(cellOf(3));
    EXPECT_FALSE(cellOf(3)->isVisible());
    EXPECT_TRUE(cellOf(6)->isVisible()) << "key 2 is still to draw";
    tap(widget(kDraw, "登入有礼01"));
    frames(1);
    EXPECT_EQ(socket.count(make_cmd(28, 217)), 1);
    // The button is locked from the request until the spin ends, so a second tap cannot send
    // another draw.
    EXPECT_FALSE(enabled(widget(kDraw, "登入有礼01")));

    // Code 0 reports a successful draw and starts the spin; index 2 means key 2 was drawn, which
    // sits in slot 6.
    info.set_index(2);
    info.set_thecode(0);
    CallBack_28_218(info);
    // Frame 36 is the last of the spin. The prize hides, the pointer settles on its slot and the
    // button returns on frame 37.
    frames(36);
    EXPECT_TRUE(cellOf(6)->isVisible()) << "still spinning after 36 frames";
    frames(1);
    EXPECT_FALSE(cellOf(6)->isVisible());
    EXPECT_FLOAT_EQ(widget(kPointer, "登入有礼01")->getRotation(), static_cast<float>(lotterySlotAngle(6)));
    EXPECT_TRUE(enabled(widget(kDraw, "登入有礼01"))) << "one draw left";

    // Code 2 is answered with a message and no spin. Index 3 uses up the three draws, so the next
    // frame greys the button and the dot is out.
    info.set_index(3);
    info.set_thecode(2);
    keep(164002);
    CallBack_28_218(info);
    EXPECT_TRUE(showed(164002));
    frames(1);
    EXPECT_FALSE(enabled(widget(kDraw, "登入有礼01")));
    EXPECT_FALSE(welfareState().lotteryDot);
    info.set_isopen(0);
    // 3 - (-4) gives seven draws left, yet the closed flag alone must keep the dot off.
    info.set_index(-4);  // more draws left than days: the text and dot still read them
    CallBack_28_218(info);
    EXPECT_FALSE(welfareState().lotteryDot) << "a closed lottery has no dot";
    CloseUI_Encouragement();
}

TEST_F(WelfarePagesTest, BurstsOfFundAndLotteryRepliesRedrawTheirPagesOnceAFrame) {
    netData::stQueryLoginHasPrizeInfo info;
    info.set_isopen(1);
    info.set_totaldays(3);
    // Code 3 keeps this burst free of spins, so the button follows just the number of draws.
    info.set_thecode(3);
    info.set_index(0);
    CallBack_28_218(info);
    CallBack_28_113(fonds({{1, 0, 200, 0}}, 3));
    openTab(kTabFunds);
    ASSERT_TRUE(enabled(widget(kLevelBuy, "新奖励01"))) << "the level fund is not bought yet";
    // The last round is n = 29, which sends bought = 1. The state has it at once and the page one
    // frame later.
    for (int n = 0; n < 30; ++n) CallBack_28_113(fonds({{1, 0, 200, n % 2}}, 3));
    EXPECT_EQ(levelFund().nBGot, 1) << "the state takes every reply";
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_NewFoud"));
    EXPECT_TRUE(enabled(widget(kLevelBuy, "新奖励01"))) << "the page waits for the frame";
    frames(1);
    EXPECT_FALSE(enabled(widget(kLevelBuy, "新奖励01"))) << "the last reply drawn";
    EXPECT_FALSE(isScreenMarkedChanged("UpdateUI_NewFoud"));

    selectWelfareTab(kTabLottery);
    frames(1);
    ASSERT_TRUE(enabled(widget(kDraw, "登入有礼01")));
    // The last round sends 30 % 4 = 2, so 3 - 2 = 1 draw is left and the button must stay enabled.
    for (int n = 1; n <= 30; ++n) {
        info.set_index(n % 4);
        CallBack_28_218(info);
    }
    EXPECT_EQ(loginLotteryState().drawsLeft, 1);
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_LoginLottery"));
    EXPECT_TRUE(enabled(widget(kDraw, "登入有礼01")));
    // A further reply before the same frame takes the last draw; the one redraw must show this
    // state and not the burst's.
    info.set_index(3);
    CallBack_28_218(info);
    frames(1);
    EXPECT_FALSE(enabled(widget(kDraw, "登入有礼01"))) << "no draw left, drawn once at the frame";
    CloseUI_Encouragement();
}

TEST_F(WelfarePagesTest, TheContinuousChargePageSelectsTheFirstClaimableDay) {
    netData::stIconPrizeUpdateMsg m;
    auto* info = m.add_infos();
    info->set_type(kRewardContinuous);
    // Days 1 to 4 are reached and 1 to 3 claimed, which leaves day 4 as the first claimable one.
    info->set_dwvalue1(0b1111);
    info->set_dwvalue2(0b0111);
    m.set_createtime(static_cast<int32_t>(clock.now()));
    m.set_createybdays(4);
    m.set_ybvalue(450);
    CallBack_28_7(m);
    openTab(kTabContinuous);
    EXPECT_EQ(continuousSelectedDay(), 4);
    EXPECT_FLOAT_EQ(widget(kBar, "连续充值新")->getScaleX(), 0.75f);
    EXPECT_TRUE(widget(kDayClaim, "连续充值新")->isVisible());
    tap(widget(kDayClaim, "连续充值新"));
    frames(1);
    // The wire index counts from zero, so day 4 goes out as 3.
    EXPECT_EQ(socket.last<netData::stIconPrizeQueryGot>(make_cmd(28, 8)).index(), 3);
    EXPECT_EQ(socket.last<netData::stIconPrizeQueryGot>(make_cmd(28, 8)).type(), kRewardContinuous);
    // The 450 charged today is shown capped at the day's 300, so the amount still needed is 0 and
    // not negative.
    EXPECT_EQ(dynamic_cast<engine::Text*>(widget(kDayCharged, "连续充值新"))->getString(), "300");
    EXPECT_EQ(dynamic_cast<engine::Text*>(widget(kDayNeeded, "连续充值新"))->getString(), "0");
    drawContinuousChargeDay(1);
    EXPECT_FALSE(enabled(widget(kDayGoCharge, "连续充值新"))) << "another day's go-charge is grey";
    // Day 3 is drawn first so that its three slots are filled; day 4 then has to hide the two it
    // does not use, or day 3's items would stay visible.
    drawContinuousChargeDay(3);
    EXPECT_TRUE(widget(kDaySlotFirst + 2, "连续充值新")->isVisible()) << "day 3 has three items";
    drawContinuousChargeDay(4);
    EXPECT_FALSE(widget(kDaySlotFirst + 1, "连续充值新")->isVisible()) << "day 4 has one: the others hide";
    EXPECT_TRUE(widget(kDaySlotFirst, "连续充值新")->isVisible());

    // A current day outside the five, at the ends of the server's count: nothing claimable, so it
    // is selected whole and finds no row; the day panel keeps day 4's content.
    info->set_dwvalue1(0b0111);
    // Below 300 yuanbao the current day is the day count plus one, otherwise the count itself: 5
    // with 0 gives 6, and -1 with 0 gives 0. The largest count is widened to 64 bits before the
    // addition, since the sum does not fit in an int32.
    for (auto [days, yb, selected] : std::vector<std::tuple<int32_t, int, int64_t>>{
             {std::numeric_limits<int32_t>::max(), 0, int64_t{std::numeric_limits<int32_t>::max()} + 1},
             {std::numeric_limits<int32_t>::min(), 300, std::numeric_limits<int32_t>::min()},
             {5, 0, 6},
             {-1, 0, 0}}) {
        m.set_createybdays(days);
        m.set_ybvalue(yb);
        CallBack_28_7(m);
        frames(1);
        EXPECT_EQ(continuousSelectedDay(), selected) << days << " days";
        // Only slot 1 visible is day 4's layout, so the panel was left as it was and not cleared.
        EXPECT_FALSE(widget(kDaySlotFirst + 1, "连续充值新")->isVisible()) << days << " days";
        EXPECT_TRUE(widget(kDaySlotFirst, "连续充值新")->isVisible()) << days << " days";
    }
    CloseUI_Encouragement();
}

TEST_F(WelfarePagesTest, RateAppStateButtonsAndTheStoreLink) {
    std::vector<std::string> calls;
    // Stands in for the native call and records class, method and link. It captures the local
    // vector by reference, so it is taken out again at the end of the test.
    setIosStaticCall([&](const std::string& cls, const std::string& method, const BridgeArgs& args) {
        calls.push_back(cls + "." + method + " " + args.values.at("url"));
        return BridgeResult(true);
    });
    int refreshes = 0;
    activityHudHooks().updateCommentBtn = [&] { ++refreshes; };
    netData::stNoticeEvaluate state;
    state.set_nstate(FavorableCommentState::YES);
    CallBack_28_180(state);
    EXPECT_EQ(refreshes, 1);
    PushUI(UI_FavorableComment());
    frames(1);
    // In the YES state neither button is offered, while the reward items are still drawn.
    EXPECT_FALSE(widget(kRateGo, "好评有礼")->isVisible());
    EXPECT_FALSE(widget(kRateClaim, "好评有礼")->isVisible());
    EXPECT_TRUE(cellIn(widget(11, "好评有礼")));
    EXPECT_FALSE(widget(15, "好评有礼")->isVisible()) << "the fifth slot stays hidden";
    CloseUI_FavorableComment();

    state.set_nstate(FavorableCommentState::NO);
    CallBack_28_180(state);
    PushUI(UI_FavorableComment());
    frames(1);
    // An app id of 0 makes the tap fall back to the id in the review settings, which the check
    // below finds stored in IOS_APP_ID.
    IOS_APP_ID = 0;
    tap(widget(kRateGo, "好评有礼"));
    frames(1);
    // The tap sends the request and closes the dialog at once; the store opens some frames later,
    // and by frame 12 it must have been called.
    EXPECT_EQ(socket.last<netData::stEvaluate>(make_cmd(28, 181)).btindex(), 1);
    EXPECT_FALSE(GetVisibleUI_FavorableComment());
    EXPECT_TRUE(calls.empty()) << "the store opens a moment later";
    frames(12);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(IOS_APP_ID, reviewSettings().fallbackAppId);
    EXPECT_EQ(calls[0], "AppController.gotoAppStorePageRaisal " + reviewLink(IOS_APP_ID));
    EXPECT_NE(calls[0].find("/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" + std::to_string(IOS_APP_ID) +
                            "&pageNumber=0&sortOrdering=2&type=Purple+Software"),
              std::string::npos);
    // Thirty more frames show that the delayed call does not repeat.
    frames(30);
    EXPECT_EQ(calls.size(), 1u) << "once";

    netData::stEvaluateRet ret;
    ret.set_bytype(1);
    keep(97001);
    CallBack_28_182(ret);
    EXPECT_TRUE(showed(97001));
    // A zero result would close the dialog, but the tap has closed it already, so this reply must
    // do no harm.
    ret.set_bytype(0);
    CallBack_28_182(ret);  // closed already: nothing
    setIosStaticCall(nullptr);
}

}  // namespace
