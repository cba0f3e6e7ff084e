// The welfare hall: the tab it opens on, the tabs it drops for good, the calendar and its
// guide node, the gift list's rows and countdown, and the make-up dialog.
#include <gtest/gtest.h>

#include "WelfareFixture.h"
#include "about_activities.pb.h"
#include "client/activities/GiftList.h"
#include "client/activities/SignIn.h"
#include "client/activities/SignMakeUp.h"
#include "client/activities/WelfareHall.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Widgets of the layouts.
constexpr int kCellStamp = 10;
// Lookups pair a tag with a layout name, so one number can serve several layouts: 10 is the stamp
// in a calendar cell and also in a gift row.
constexpr int kRowText = 2, kRowClaim = 8, kRowStamp = 10, kRowCountdown = 12, kRowGoCharge = 11;
constexpr int kMakeUpText = 2, kMakeUpAllCost = 4, kMakeUpOne = 6, kMakeUpAll = 7;

// Each tuple is the reward kind, then its two masks, where bit n stands for position n + 1. For
// most kinds the first mask holds what is reached and the second what is claimed. Sign-in differs:
// its first mask holds the signed days and its second the days a make-up can reach.
netData::stIconPrizeUpdateMsg update(std::vector<std::tuple<int, uint32_t, uint32_t>> masks, int64_t createtime,
                                     int online = 0) {
    netData::stIconPrizeUpdateMsg m;
    for (auto [type, a, b] : masks) {
        auto* info = m.add_infos();
        info->set_type(type);
        info->set_dwvalue1(a);
        info->set_dwvalue2(b);
    }
    m.set_createtime(static_cast<int32_t>(createtime));
    m.set_daytimeonline(online);
    return m;
}

// Keeps the display order as well as the membership, so the comparisons below fail on a reordered
// tab too.
std::vector<int> tabIndices() {
    std::vector<int> out;
    for (const auto& t : welfareTabs()) out.push_back(t.index);
    return out;
}

// Joins the text pieces directly under the rich-text container in child order and skips children
// of other kinds. A null widget or a missing container gives an empty string, so a failed lookup
// shows up as a text mismatch rather than a crash.
std::string richText(engine::Node* widget) {
    std::string out;
    engine::Node* box = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
    if (!box) return out;
    for (const auto& piece : box->getChildren())
        if (auto* t = dynamic_cast<engine::Text*>(piece.get())) out += t->getString();
    return out;
}

class WelfareHallTest : public welfaretest::WelfareFixture {
protected:
    // With keep set, the hall opens on the given tab whatever dots are lit; without it, the dots
    // choose. The close callback counts into closed, which lets a test check that one close
    // reports once.
    engine::Node* open(std::optional<int> tab = std::nullopt, bool keep = false) {
        engine::Node* root = UI_Encouragement(tab, keep, [this] { ++closed; });
        PushUI(root);
        frames(2);
        return root;
    }
    int closed = 0;
};

TEST_F(WelfareHallTest, OpensOnTheFirstDottedTabOfOneToSevenUnlessTheTabIsKept) {
    // The second argument lights the lottery's dot. The lottery is tab 8, outside the range 1 to 7
    // that the opening choice searches.
    g_setLoginLotteryOpen(true, true);
    ASSERT_TRUE(open());
    EXPECT_EQ(welfareCurrentTab(), kTabSignIn) << "the lottery's dot never chooses";
    EXPECT_EQ(UI_Encouragement(kTabLevel, true, nullptr), nullptr) << "an open hall gives nothing";
    EXPECT_EQ(welfareCurrentTab(), kTabSignIn);
    CloseUI_Encouragement();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(welfareCurrentTab());

    // Online is tab 3 and level is tab 5, both with position 1 unclaimed. The choice goes by tab
    // number, not by display order, where 5 stands before 3.
    CallBack_28_7(update({{kRewardLevel, 0b1, 0}, {kRewardOnline, 0b1, 0}}, static_cast<int64_t>(clock.now())));
    open();
    EXPECT_EQ(welfareCurrentTab(), kTabOnline) << "tab 3 comes before tab 5";
    EXPECT_TRUE(GetVisibleUI_Encouragement_Part());
    CloseUI_Encouragement();
    // The online dot is still lit here, so landing on the daily charge shows that keep overrides
    // the dots.
    open(kTabDailyCharge, true);
    EXPECT_EQ(welfareCurrentTab(), kTabDailyCharge);
    CloseUI_Encouragement();
    // Tab 3 is still dotted, yet an out-of-range request falls back to tab 1 and not to the dotted
    // tab, and leaves one log line.
    open(12, true);
    EXPECT_EQ(welfareCurrentTab(), kTabSignIn) << "a tab outside 1 to 8 opens tab 1";
    EXPECT_EQ(log.count("welfare hall asked for tab 12"), 1);
    CloseUI_Encouragement();
}

TEST_F(WelfareHallTest, RemovedTabsStayOutForTheRun) {
    EXPECT_EQ(tabIndices(), (std::vector<int>{1, 8, 2, 4, 7, 6, 5, 3})) << "nothing goes before a 28-7";
    // The lottery is closed when the first 28-7 comes; the charge period began 5 days ago.
    const int64_t now = static_cast<int64_t>(clock.now());
    // Creation four days ago makes today day 5. The claimed mask lacks bit 0, so one of the 31
    // login days is still open and tab 2 stays; only the closed lottery, tab 8, drops.
    CallBack_28_7(update({{kRewardLoginDays, 0x7fffffff, 0x7ffffffe}}, now - 4 * 86400));
    EXPECT_EQ(tabIndices(), (std::vector<int>{1, 2, 4, 7, 6, 5, 3})) << "day 5 still shows tab 7";
    // Opening the lottery now must not bring tab 8 back, since a removal lasts for the run.
    g_setLoginLotteryOpen(true, true);
    // Now all 31 bits are claimed, which drops tab 2, and five days since creation make this day
    // 6, which drops tab 7.
    CallBack_28_7(update({{kRewardLoginDays, 0x7fffffff, 0x7fffffff}}, now - 5 * 86400));
    EXPECT_EQ(tabIndices(), (std::vector<int>{1, 4, 6, 5, 3})) << "31 login days done; the sixth day";
    // Building the hall reads the same reduced list and must not refill it.
    open();
    EXPECT_EQ(tabIndices(), (std::vector<int>{1, 4, 6, 5, 3}));
    CloseUI_Encouragement();
}

TEST_F(WelfareHallTest, TheCalendarDrawsEachDaysStateAndTodayIsTheGuideNode) {
    // 2100 divides by 100 but not by 400, so its February has 28 days; 2000 divides by 400 and
    // keeps the 29th.
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2027, 4), 30);
    // On the 29th: day 26 signed, day 27 missed, day 28 reachable by make-up, today open.
    clock.set(welfaretest::kMidJanuary + 14 * 86400);
    // Bit 25 of the first mask is day 26 and bit 27 of the second is day 28. Day 27 is in neither
    // mask and lies in the past, which makes it missed.
    CallBack_28_7(update({{kRewardSignIn, 1u << 25, 1u << 27}}, static_cast<int64_t>(clock.now())));
    open(kTabSignIn, true);
    frames(60);  // the list's eased scroll to today
    EXPECT_EQ(signInRows().size(), 31u);
    engine::Widget* today = calendarCell(29);
    ASSERT_TRUE(today);
    EXPECT_EQ(g_GetSignCurNode(), FindWidByTag(today, kSignButtonTag, kSignCellLayout));
    EXPECT_TRUE(g_GetSignCurNode()->isVisible());
    // Looks the cell up afresh on each call; the assertion below makes sure that the cells used
    // exist first.
    auto stampOf = [](int day) { return FindWidByTag(calendarCell(day), kCellStamp, kSignCellLayout); };
    ASSERT_TRUE(calendarCell(26) && calendarCell(27) && calendarCell(28) && calendarCell(30));
    EXPECT_TRUE(stampOf(26)->isVisible());
    EXPECT_TRUE(stampOf(27)->isVisible()) << "a missed day";
    EXPECT_FALSE(stampOf(28)->isVisible());
    EXPECT_TRUE(FindWidByTag(calendarCell(28), kSignButtonTag, kSignCellLayout)->isVisible()) << "reachable";
    EXPECT_FALSE(FindWidByTag(calendarCell(30), kSignButtonTag, kSignCellLayout)->isVisible()) << "to come";
    // The total is the number of bits in the signed mask, here just day 26.
    EXPECT_EQ(richText(widget(36294, "签到01")), "累计签到1天");
    // Today's button sends sign type 0, while the make-up dialog's button for all days sends type
    // 2.
    tap(g_GetSignCurNode());
    frames(1);
    EXPECT_EQ(socket.last<netData::stIconDoSign>(make_cmd(28, 10)).signtype(), 0);
    selectWelfareTab(kTabLevel);
    // The guide node is a raw pointer into the calendar, so leaving tab 1 has to clear it or the
    // guide would hold a cell that is no longer shown.
    EXPECT_EQ(g_GetSignCurNode(), nullptr) << "dropped off tab 1";
    CloseUI_Encouragement();

    // 80 days after 15 January falls in early April, with or without a leap day, so the reopened
    // calendar needs 30 rows instead of 31.
    clock.set(welfaretest::kMidJanuary + 80 * 86400);  // April
    g_OnlineTime(0);
    open(kTabSignIn, true);
    EXPECT_EQ(signInRows().size(), 30u);
    CloseUI_Encouragement();
}

TEST_F(WelfareHallTest, GiftRowsShowTheirConditionAndTheOnlineCountdownTurnsRed) {
    // A value of exactly one larger unit stays in the smaller one: 3600 reads as 60 minutes, not
    // one hour. Above that the units split and zero parts are left out: 5400 is 1 hour 30 minutes,
    // and 90061 is 86400 + 3600 + 60 + 1.
    for (auto [seconds, text] : std::vector<std::pair<int64_t, std::string>>{
             {86400, "24时"}, {3600, "60分"}, {60, "60秒"}, {5400, "1时30分"}, {90061, "1天1时1分1秒"}}) {
        EXPECT_EQ(onlineDuration(seconds), text) << seconds;
    }
    // Hours neither roll over into days nor stop at two digits.
    EXPECT_EQ(countdownText(100 * 3600 + 61), "100:01:01");
    // 60 s reached and claimed; the 3600 s gift is next with 31 s to go.
    CallBack_28_7(update({{kRewardOnline, 0b1, 0b1}}, static_cast<int64_t>(clock.now()), 3569));
    EXPECT_EQ(giftPageState().nextOnline, 2);
    open(kTabOnline, true);
    engine::Widget* next = giftRow(2);
    ASSERT_TRUE(next);
    EXPECT_EQ(richText(FindWidByTag(next, kRowText, "签到04")), "累积在线60分可领取");
    auto* countdown = dynamic_cast<engine::Text*>(FindWidByTag(next, kRowCountdown, "签到04"));
    ASSERT_TRUE(countdown);
    // Sixty frames move the counter by one second. Together with the two frames of open, one
    // second has passed, so 31 becomes 30, the last value in pale gold; 29 is the first in red.
    frames(61);
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(countdown->getString(), "剩余时间:00:00:30");
    EXPECT_EQ(countdown->getColor(), g_color.PaleGold);
    frames(60);
    EXPECT_EQ(countdown->getString(), "剩余时间:00:00:29");
    EXPECT_EQ(countdown->getColor(), g_color.Red);
    EXPECT_FALSE(FindWidByTag(giftRow(1), kRowClaim, "签到04")->isVisible()) << "claimed";
    CloseUI_Encouragement();
    // The seconds live in the gift state and not in the page. The third second passes after the
    // close and still counts: 3569 + 3.
    frames(60);
    EXPECT_EQ(giftPageState().seconds, 3569 + 3) << "the countdown outlives the page";
}

TEST_F(WelfareHallTest, DailyChargeRowsAndAClaimFromTheirButton) {
    netData::stVipEverydayFull full;
    // The state is -1 for a taken gift, 0 for a claimable one, and otherwise the yuanbao still
    // missing: 120 short of 300 gives the 180/300 below.
    for (auto [state, index, rmb] : std::vector<std::tuple<int, int, int>>{{-1, 1, 60}, {0, 2, 100}, {120, 3, 300}}) {
        auto* info = full.add_infos();
        info->set_btstate(state);
        info->set_byindex(index);
        info->set_byrmb(rmb);
        auto* item = info->add_iteminfos();
        item->set_id(10110);
        item->set_num(2);
    }
    CallBack_28_46(full);
    open(kTabDailyCharge, true);
    ASSERT_TRUE(giftRow(3));
    EXPECT_EQ(richText(FindWidByTag(giftRow(3), kRowText, "签到04")), "今日累积充值300元宝可领取    180/300");
    EXPECT_TRUE(FindWidByTag(giftRow(3), kRowGoCharge, "签到04")->isVisible());
    engine::Node* claim = FindWidByTag(giftRow(2), kRowClaim, "签到04");
    EXPECT_TRUE(claim->isVisible());
    tap(claim);
    frames(1);
    // The request carries the gift's own byindex.
    EXPECT_EQ(socket.last<netData::stvipGetReward>(make_cmd(28, 47)).btindex(), 2);
    // The server's answer redraws the rows in place, the gift taken and its stamp shown, also
    // when the last lookup before the redraw was one of a row (the row layout has the page
    // list's tag too).
    full.mutable_infos(1)->set_btstate(-1);
    // Entry 1 of the message is the gift with index 2, the one just claimed.
    CallBack_28_46(full);
    // The reply only marks the page, so the button is still there until the marked redraws run;
    // they are run directly here, without a frame.
    ASSERT_TRUE(FindWidByTag(giftRow(2), kRowClaim, "签到04")->isVisible());
    runMarkedRedraws();
    EXPECT_FALSE(FindWidByTag(giftRow(2), kRowClaim, "签到04")->isVisible());
    EXPECT_TRUE(FindWidByTag(giftRow(2), kRowStamp, "签到04")->isVisible());
    CloseUI_Encouragement();
}

TEST_F(WelfareHallTest, ABurstOfMasksAndGiftsRedrawsTheOpenHallOnceAFrame) {
    const int64_t now = static_cast<int64_t>(clock.now());
    open(kTabLoginDays, true);
    auto claimOf = [](int entry) { return FindWidByTag(giftRow(entry), kRowClaim, "签到04"); };
    ASSERT_TRUE(giftRow(1));
    EXPECT_FALSE(claimOf(1)->isVisible()) << "nothing reached yet";
    // Forty masks in one frame, the last with day 1 reached and unclaimed.
    for (int n = 0; n < 40; ++n) CallBack_28_7(update({{kRewardLoginDays, 0b1, n % 2 ? 0u : 0b1u}}, now));
    EXPECT_TRUE(welfareState().tabDots[kTabLoginDays]) << "the dots at once";
    // The number in the mark is the tab being shown, and the tab strip has a mark of its own
    // because its dots are drawn apart from the page.
    EXPECT_TRUE(isScreenMarkedChanged("Encouragement_Part.2"));
    EXPECT_TRUE(isScreenMarkedChanged("Encouragement_Tabs"));
    EXPECT_FALSE(claimOf(1)->isVisible()) << "the rows wait for the frame";
    frames(1);
    EXPECT_TRUE(claimOf(1)->isVisible()) << "the last mask drawn";
    EXPECT_FALSE(isScreenMarkedChanged("Encouragement_Part.2"));
    EXPECT_FALSE(isScreenMarkedChanged("Encouragement_Tabs"));

    selectWelfareTab(kTabDailyCharge);
    frames(1);
    // Rounds 1 to 29 leave 100 yuanbao missing and round 30 leaves none, so a claim button proves
    // that the last reply was the one drawn.
    for (int n = 1; n <= 30; ++n) {
        netData::stVipEverydayFull full;
        auto* info = full.add_infos();
        info->set_btstate(n == 30 ? 0 : 100);
        info->set_byindex(1);
        info->set_byrmb(300);
        CallBack_28_46(full);
    }
    EXPECT_TRUE(welfareState().tabDots[kTabDailyCharge]);
    EXPECT_TRUE(isScreenMarkedChanged("Encouragement_Part.4"));
    EXPECT_FALSE(isScreenMarkedChanged("Encouragement_Part.2")) << "tab 2 does not show";
    frames(1);
    ASSERT_TRUE(giftRow(1));
    EXPECT_TRUE(claimOf(1)->isVisible()) << "the last gift, claimable";
    EXPECT_FALSE(FindWidByTag(giftRow(1), kRowGoCharge, "签到04")->isVisible());
    CloseUI_Encouragement();
}

TEST_F(WelfareHallTest, TheMakeUpDialogChecksTheYuanbaoAndSendsAllEvenWithNoneLeft) {
    // Two of five make-ups used leaves three, at 99 yuanbao each: 297 for all.
    g_updateBackSign(2, 5);
    PushUI(UI_Encouragement_SignIn2());
    frames(1);
    EXPECT_EQ(richText(widget(kMakeUpText, "签到05")), "还可以补签3次,本月已补签2/5次.");
    EXPECT_EQ(dynamic_cast<engine::Text*>(widget(kMakeUpAllCost, "签到05"))->getString(), "297");
    // One yuanbao short of a single make-up, so the tap must open the dialog and send nothing.
    role()->yb = 98;
    tap(widget(kMakeUpOne, "签到05"));
    frames(1);
    EXPECT_EQ(socket.count(make_cmd(28, 10)), 0);
    EXPECT_EQ(log.count("UI_DaoHu_BuyTips_NoYb"), 1) << "the not-enough-yuanbao dialog";
    CloseUI_DaoHu_BuyTips_NoYb();
    g_updateBackSign(5, 5);
    // Read without a frame in between: this dialog rewrites its text at once instead of waiting
    // for a marked redraw.
    EXPECT_EQ(richText(widget(kMakeUpText, "签到05")), "还可以补签0次,本月已补签5/5次.") << "rewritten while open";
    // With none left the request still goes out, even though the role holds just 98 yuanbao; the
    // answer is left to the server.
    tap(widget(kMakeUpAll, "签到05"));
    frames(1);
    EXPECT_EQ(socket.last<netData::stIconDoSign>(make_cmd(28, 10)).signtype(), 2);
    EXPECT_TRUE(GetVisibleUI_Encouragement_SignIn2()) << "the dialog stays after a request";
    CloseUI_Encouragement_SignIn2();
}

}  // namespace
