// What the festival-family screens add to the event records: a row's detail kept in its tab
// with the first claimable line, and the period text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "client/events/FestivalParts.h"

using namespace client;

namespace {

TEST(FestivalParts, ATabKeepsItsDetailAndItsFirstClaimableLine) {
    netData::stQueryDetailOAInfo_RET detail;
    for (int n = 0; n < 40; ++n) detail.add_infos()->set_value(n);
    detail.set_awardedbit(0b00010);
    detail.set_canawardbit((-2147483647 - 1) | 0b10110);  // line 32's bit is the sign
    OA_TabData tab;
    takeDetail(tab, detail);
    ASSERT_EQ(tab.subinfos.size(), 32u) << "a row has at most 32 lines";
    EXPECT_EQ(tab.subinfos[31].value, 31);
    EXPECT_TRUE(maskBit(tab.canAwardBit, 32));
    EXPECT_EQ(firstClaimable(tab.awardedBit, tab.canAwardBit), 3);
    EXPECT_EQ(firstClaimable(0b1u, 0b1u), std::nullopt) << "a claimed line is not claimable";
    EXPECT_EQ(firstClaimable(std::nullopt, std::nullopt), std::nullopt) << "before any detail";
}

TEST(FestivalParts, PeriodsAreLocalDatesWithoutLeadingZeros) {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    EXPECT_EQ(eventPeriodText(1462204800, 7), "2016年5月3日0时-2016年5月10日0时");
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(eventPeriodText(1462204800, 0), "2016年5月2日16时-2016年5月2日16时");
}

}  // namespace
