// The shared reading of the event tables' strings and masks: item-count strings with bad
// entries, masks of any 32-bit value and line numbers outside the mask, and the period text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "client/events/FestivalParts.h"

using namespace client;

namespace {

TEST(FestivalParts, ItemStringsKeepTheEntriesThatReadAsTwoNumbers) {
    const struct {
        const char* text;
        std::vector<std::pair<int64_t, int64_t>> items;
    } cases[] = {{"", {}},
                 {"1001:5", {{1001, 5}}},
                 {"1001:5|x:3|7|2002:1|3:4:5", {{1001, 5}, {2002, 1}}},
                 {"|1001:5|", {{1001, 5}}}};
    for (const auto& c : cases) {
        std::vector<std::pair<int64_t, int64_t>> got;
        for (const EventItem& item : eventItems(c.text, "test")) got.emplace_back(item.id, item.count);
        EXPECT_EQ(got, c.items) << c.text;
    }
}

TEST(FestivalParts, MasksReadEveryBitAndNothingOutsideThem) {
    const std::vector<int64_t> top = eventBits(int64_t{-2147483647} - 1);  // only line 32
    EXPECT_TRUE(eventBit(top, 32));
    EXPECT_FALSE(eventBit(top, 31));
    const std::vector<int64_t> all = eventBits(-1);
    for (int s = 1; s <= 32; ++s) EXPECT_TRUE(eventBit(all, s)) << s;
    for (int64_t s : {0, -1, 33, 1000}) EXPECT_FALSE(eventBit(all, s)) << s;
    EXPECT_FALSE(eventBit({}, 1)) << "masks not unpacked yet";
    EXPECT_EQ(firstClaimable(eventBits(0b10110), eventBits(0b00010)), 3);
    EXPECT_EQ(firstClaimable(eventBits(0b1), eventBits(0b1)), std::nullopt);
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
