// The daily counts by kind (2-15): the duel's own counts and purchase record, and the kinds
// handed to the personal instances, the sign-in make-up and the beast hunt.
#include <gtest/gtest.h>

#include <vector>

#include "about_logic_2.pb.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/SignMakeUp.h"
#include "client/duels/DailyCounts.h"
#include "client/instances/SingleFuBen.h"
#include "client/support/FrameFixture.h"

namespace {

using namespace client;

// Feeds 2-15 messages to the callback and reads the counts back through the getters of each
// feature. A message holds two lists, times used and times allowed, and a count's place in its
// list is what gives its kind, so a value moved by one place reaches another feature.
class DailyCountsTest : public testsupport::FrameFixture {
protected:
    // Kind k (from 1) of each list is ins[k - 1] and max[k - 1].
    static netData::stVipDayTimes counts(const std::vector<int>& ins, const std::vector<int>& max) {
        netData::stVipDayTimes msg;
        for (int v : ins) msg.add_instimes(v);
        for (int v : max) msg.add_maxtimes(v);
        return msg;
    }
};

TEST_F(DailyCountsTest, EachKindGoesToItsFeature) {
    //                        1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16
    CallBack_2_15(counts({0, 0, 0, 0, 0, 0, 1, 4, 2, 0, 0, 0, 5, 0, 0, 3},
                         {0, 0, 0, 0, 0, 0, 3, 9, 6, 0, 0, 0, 8, 0, 0, 12}));
    // Kind 8 holds the uses and kind 9 the purchases. With 2 of 6 bought, the next purchase is
    // number 2 + 1 = 3 and 6 - 2 = 4 are left.
    EXPECT_EQ(getDaohuUseTime(), 4);
    EXPECT_EQ(getDaohuBuyTime(), 2);
    EXPECT_EQ(getDaoHu_BuyTips().BuyTimes, 3) << "the ordinal of the next purchase";
    EXPECT_EQ(getDaoHu_BuyTips().LeftTimes, 4);
    EXPECT_EQ(backSignCounts().used, 5);
    EXPECT_EQ(backSignCounts().max, 8);
    EXPECT_EQ(g_GetSingleTicket().first, 1);
    EXPECT_EQ(g_GetSingleTicket().second, 3);
    EXPECT_EQ(QiShou_Num().QiShou_UsedNum, 7) << "10 minus the count";
    EXPECT_EQ(QiShou_Num().QiShou_TotalNum, 12);
}

TEST_F(DailyCountsTest, ShortListsReadZeroAndTheBeastHuntNeverGoesBelowZero) {
    EXPECT_EQ(getDaoHu_BuyTips().LeftTimes, 0) << "before the first 2-15";
    EXPECT_EQ(getBoolDengLuTips(), 1);
    std::vector<int> ins(16, 0);
    // Kind 16 at 14 would give 10 - 14 = -4, which has to be held at 0.
    ins[15] = 14;
    CallBack_2_15(counts(ins, {}));
    EXPECT_EQ(QiShou_Num().QiShou_UsedNum, 0);
    EXPECT_EQ(QiShou_Num().QiShou_TotalNum, 0) << "MaxTimes is empty";
    EXPECT_EQ(getDaoHu_BuyTips().BuyTimes, 1);
    EXPECT_EQ(getDaoHu_BuyTips().LeftTimes, 0);
    // Empty lists overwrite the earlier 14 instead of leaving it in place.
    CallBack_2_15(counts({}, {}));
    EXPECT_EQ(QiShou_Num().QiShou_UsedNum, 10) << "a missing kind counts as 0";
}

TEST_F(DailyCountsTest, AcceptedChallengesAddUntilTheNextMessage) {
    std::vector<int> ins(9, 0);
    ins[7] = 4;
    ins[8] = 5;
    std::vector<int> max(9, 0);
    max[8] = 5;
    CallBack_2_15(counts(ins, max));
    // The setter adds its argument and does not assign it: 4 + 1 + 1 = 6.
    setDaohuUseTime(1);
    setDaohuUseTime(1);
    EXPECT_EQ(getDaohuUseTime(), 6);
    EXPECT_EQ(getDaoHu_BuyTips().LeftTimes, 0) << "all bought";
    EXPECT_EQ(getDaoHu_BuyTips().BuyTimes, 6);
    // The message's own count replaces the local sum, so the two additions are not counted on top
    // of it.
    CallBack_2_15(counts(ins, max));
    EXPECT_EQ(getDaohuUseTime(), 4);
}

}  // namespace
