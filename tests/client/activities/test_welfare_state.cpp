// The welfare state: the masks and dots of 28-7, the current continuous-charge day, the claim,
// sign-in and daily-charge replies and their toasts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "WelfareFixture.h"
#include "about_activities.pb.h"
#include "client/activities/WelfareState.h"
#include "client/hud/HudTags.h"
#include "client/kit/SysMsg.h"

using namespace client;

namespace {

// For most kinds first is the reached mask and second the claimed one. For sign-in first holds the
// signed days, and the tab's dot goes out when second contains today.
struct Mask {
    int type;
    uint32_t first, second;
};

// Creation time, online seconds and login days are fixed, so a test varies just the masks and the
// two charge values. An empty mask list is still a valid message.
netData::stIconPrizeUpdateMsg update(std::vector<Mask> masks, int ybvalue = 0, int createybdays = 0) {
    netData::stIconPrizeUpdateMsg m;
    for (const Mask& k : masks) {
        auto* info = m.add_infos();
        info->set_type(k.type);
        info->set_dwvalue1(k.first);
        info->set_dwvalue2(k.second);
    }
    m.set_ybvalue(ybvalue);
    m.set_createybdays(createybdays);
    m.set_createtime(static_cast<int32_t>(welfaretest::kMidJanuary));
    m.set_daytimeonline(100);
    m.set_logindays(3);
    return m;
}

constexpr uint32_t kToday = 1u << 14;  // the 15th of the month

class WelfareStateTest : public welfaretest::WelfareFixture {};

TEST_F(WelfareStateTest, MasksLightTheirTabsAndTheHudDotUntilEveryTabIsOff) {
    EXPECT_TRUE(g_IsSignToday()) << "no sign-in mask yet";
    // Online: position 2 reached, unclaimed. Login days: all reached are claimed. Level: nothing.
    // Sign-in: today got but not reached (the dot reads the second mask). Continuous: day 1.
    // A kind outside 0 to 4 is ignored.
    CallBack_28_7(update({{0, 0b11, 0b01}, {2, 0b111, 0b111}, {3, 0, 0}, {1, kToday, 0}, {4, 1, 0}, {7, ~0u, 0}}));
    // This local reference hides the fixture's member of the same name, so the HUD dots need
    // this-> for the rest of the test.
    const auto& dots = welfareState().tabDots;
    EXPECT_TRUE(dots[kTabOnline]);
    EXPECT_FALSE(dots[kTabLoginDays]);
    EXPECT_FALSE(dots[kTabLevel]);
    EXPECT_TRUE(dots[kTabSignIn]);
    EXPECT_TRUE(dots[kTabContinuous]);
    EXPECT_TRUE(g_IsSignToday()) << "the get mask holds today";
    // Counts the bits of the first sign-in mask, which holds today alone.
    EXPECT_EQ(welfareState().signedCount, 1);
    // Kind 7 is dropped although its first mask is full, so no masks are kept for it.
    EXPECT_FALSE(keptMasks(7));
    EXPECT_TRUE(this->dots[hudtag::kWelfare]);

    // Online and continuous are now fully claimed and today is in sign-in's second mask. Kinds 2
    // and 3 are not sent but were dark before, so no tab is left to light the HUD.
    CallBack_28_7(update({{0, 0b11, 0b11}, {1, 0, kToday}, {4, 1, 1}}));
    EXPECT_FALSE(g_IsSignToday());
    EXPECT_FALSE(welfareState().tabDots[kTabSignIn]);
    EXPECT_FALSE(this->dots[hudtag::kWelfare]);

    g_setLoginLotteryOpen(true, true);
    EXPECT_TRUE(this->dots[hudtag::kWelfare]) << "the lottery's dot alone lights the button";
    g_setLoginLotteryOpen(true, false);
    EXPECT_FALSE(this->dots[hudtag::kWelfare]);
}

TEST_F(WelfareStateTest, TheCurrentContinuousDayCountsTodayUntilThreeHundredYuanbao) {
    constexpr int kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // The day past the last int32 stays whole rather than wrapping to the first.
    for (auto [yb, days, current] : std::vector<std::tuple<int, int, int64_t>>{
             {299, 2, 3}, {300, 2, 2}, {0, 0, 1}, {450, 4, 4}, {0, kMax, int64_t{kMax} + 1}, {300, kMax, kMax},
             {0, kMin, int64_t{kMin} + 1}, {300, kMin, kMin}, {0, -1, 0}}) {
        // At 300 yuanbao today counts as one of the days, below it today comes on top: 299 after 2
        // days gives 3, 300 after 2 days gives 2. The result is 64 bits wide so that the largest
        // count plus one does not wrap.
        CallBack_28_7(update({}, yb, days));
        EXPECT_EQ(welfareState().currentChargeDay, current) << yb << " yuanbao after " << days << " days";
    }
}

TEST_F(WelfareStateTest, ClaimRepliesToastEachItemButTheMoneyAndRefusalsByCode) {
    for (int id : {kClaimItemMsg, 67003, 68000, 68001, 72002}) keep(id);
    netData::stIconPrizeQueryGot_Ret got;
    // Three items with three outcomes: the first is money and gets no toast, 10110 gets one with
    // its name and x2, and the last has no template and is skipped.
    for (auto [id, count] : std::vector<std::pair<int, int>>{{9399999, 500}, {10110, 2}, {4242424, 1}}) {
        auto* item = got.add_items();
        item->set_itemid(id);
        item->set_itemcount(count);
    }
    CallBack_28_9(got);
    int toasts = 0;
    for (const auto& r : sysMsgRecentList())
        if (r._nMsgId == kClaimItemMsg) ++toasts;
    EXPECT_EQ(toasts, 1) << "no toast for the money item nor for an item without a template";
    const std::string text = shownText(kClaimItemMsg);
    EXPECT_NE(text.find("洗练石"), std::string::npos) << text;
    EXPECT_NE(text.find("x2"), std::string::npos) << text;

    // The message id is built from the code: 3 gives 67003 here, and 2 gives 72002 for the
    // daily-charge refusal below.
    got.set_errorcode(3);
    CallBack_28_9(got);
    EXPECT_TRUE(showed(67003));

    netData::stIconDoSign_Ret sign;
    sign.set_errorcode(2);
    CallBack_28_11(sign);
    EXPECT_FALSE(showed(68002));
    sign.set_errorcode(0);
    CallBack_28_11(sign);
    EXPECT_TRUE(showed(68000)) << "a signed day shows its message too";

    netData::stvipGetReward refused;
    refused.set_btret(2);
    CallBack_28_47(refused);
    EXPECT_TRUE(showed(72002));
}

TEST_F(WelfareStateTest, DailyChargeRowsKeepTheCompleteEntriesSortedAndAClaimMarksItsRow) {
    netData::stVipEverydayFull full;
    // The state is optional so that an entry can leave the field unset, which is different from
    // sending 0, the claimable state.
    auto add = [&](std::optional<int> state, int index, int rmb) {
        auto* info = full.add_infos();
        if (state) info->set_btstate(*state);
        info->set_byindex(index);
        info->set_byrmb(rmb);
        auto* item = info->add_iteminfos();
        item->set_id(10110);
        item->set_num(2);
        info->add_iteminfos()->set_id(11107);  // without a count: left out
    };
    add(120, 3, 300);
    add(0, 1, 60);
    add(std::nullopt, 2, 100);
    CallBack_28_46(full);
    const auto& rows = welfareState().chargeRows;
    // The entry without a state is dropped and the other two are sorted by index, although 3 came
    // first. An incomplete item is left out without dropping its row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].byIndex, 1);
    EXPECT_EQ(rows[1].byIndex, 3);
    EXPECT_EQ(rows[0].itemInfos.size(), 1u);
    EXPECT_TRUE(welfareState().tabDots[kTabDailyCharge]);
    EXPECT_TRUE(dots[hudtag::kWelfare]);

    CallBack_28_46(netData::stVipEverydayFull());
    EXPECT_EQ(welfareState().chargeRows.size(), 2u) << "a 28-46 without gifts changes nothing";

    netData::stvipGetReward ok;
    // The result field stays unset and reads as 0, the accepted case, so just the unknown index
    // decides here.
    ok.set_btindex(9);
    CallBack_28_47(ok);
    EXPECT_TRUE(welfareState().tabDots[kTabDailyCharge]) << "an unknown gift changes no row";
    ok.set_btindex(1);
    CallBack_28_47(ok);
    // Row 1 becomes taken. The remaining row still lacks 120 yuanbao, so nothing is claimable and
    // both dots go out.
    EXPECT_EQ(welfareState().chargeRows[0].btState, -1);
    EXPECT_FALSE(welfareState().tabDots[kTabDailyCharge]);
    EXPECT_FALSE(dots[hudtag::kWelfare]);
}

TEST_F(WelfareStateTest, RequestsCarryTheirTypeAndIndex) {
    // Type -1 selects the daily-charge claim, sent as 28-47 with just the index; a reward kind
    // goes out as 28-8 with type and index.
    send_getReward(-1, 7);
    send_getReward(kRewardLevel, 2);
    send_Sign(2);
    EXPECT_EQ(socket.last<netData::stvipGetReward>(make_cmd(28, 47)).btindex(), 7);
    EXPECT_EQ(socket.last<netData::stvipGetReward>(make_cmd(28, 47)).btret(), 0);
    EXPECT_EQ(socket.last<netData::stIconPrizeQueryGot>(make_cmd(28, 8)).type(), kRewardLevel);
    EXPECT_EQ(socket.last<netData::stIconPrizeQueryGot>(make_cmd(28, 8)).index(), 2);
    EXPECT_EQ(socket.last<netData::stIconDoSign>(make_cmd(28, 10)).signtype(), 2);
    // 1011 reached against 0011 claimed leaves bit 3 open, which is position 4. With nothing open,
    // two claimed positions give 2 and empty masks give 1, so these cases still yield a usable
    // position.
    EXPECT_EQ(firstClaimablePosition({maskElements(0b1011), maskElements(0b0011)}), 4);
    EXPECT_EQ(firstClaimablePosition({maskElements(0b11), maskElements(0b11)}), 2);
    EXPECT_EQ(firstClaimablePosition({maskElements(0), maskElements(0)}), 1);
    // Bit 31 is the sign bit of an int32, so its element must come out as 1 and not as a negative
    // number.
    EXPECT_EQ(maskElements(0x80000000u)[31], 1) << "the top bit reads unsigned";
}

}  // namespace
