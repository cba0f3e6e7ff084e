// The refine slot levels of 20-77 and the lookups over the refine data.
#include <gtest/gtest.h>

#include "EquipFixture.h"
#include "client/frame/Registry.h"

using namespace client;
using namespace testsupport;

namespace {

using RefineDataTest = EquipFixture;

// An entry is part, index from 0, and level. It is stored under part * 100 + index + 1, so {10, 5,
// 7} becomes 1006 with level 7.
TEST_F(RefineDataTest, EntriesLandOnTheirSlotsAndALaterMessageOverwritesOnlyWhatItNames) {
    slotLevels({{10, 0, 3}, {10, 5, 7}, {11, 2, 1}});
    EXPECT_EQ(EquipXiLianLev(), (std::map<int64_t, int64_t>{{1001, 3}, {1006, 7}, {1103, 1}}));
    slotLevels({{10, 0, 4}});
    EXPECT_EQ(EquipXiLianLev().at(1001), 4);
    EXPECT_EQ(EquipXiLianLev().at(1006), 7);

    // What no key can hold is left out and logged.
    slotLevels({{10, 6, 2}, {10, -1, 2}, {10, 1, 100}, {-1, 0, 2}});
    EXPECT_EQ(EquipXiLianLev().size(), 3u);
    EXPECT_EQ(log.count("20-77 entry part 10 index 6 level 2"), 1);
}

TEST_F(RefineDataTest, TheLookupsAnswerZeroEmptyOrNothingWhenThereIsNoEntry) {
    slotLevels({{3, 1, 5}});
    EXPECT_EQ(EquipXiLianLev_New(3, 1), 5);
    EXPECT_EQ(EquipXiLianLev_New(3, 0), 0);
    EXPECT_EQ(EquipXiLianLev_New(std::nullopt, 1), 0);
    EXPECT_EQ(EquipXiLianName(10, 0), "天枢");
    EXPECT_EQ(EquipXiLianName(10, 5), "开阳");
    EXPECT_EQ(EquipXiLianName(9, 0), "") << "fashion has no cost rows";

    // An empty part gives no value at all and not 0, so callers can tell it from a base id.
    EXPECT_EQ(EquipBaseIDByPart(10), std::nullopt);
    worn({{801, kIronSword, 10}});
    EXPECT_EQ(EquipBaseIDByPart(10), kIronSword);
}

TEST_F(RefineDataTest, TheWearModuleRegistersTheHandlerTheGameEntryBindsByName) {
    // The handler is looked up by a string, so a misspelt name would compile and only fail here.
    EXPECT_TRUE(static_cast<bool>(findHandler("CallBack_20_77")));
}

}  // namespace

namespace {

// Below the part, each field takes two decimal digits: part 10, slot 1, order 2, level 3 gives 10
// 01 02 03. A level of 100 would spill into the order, making order 2 look like order 3 with level
// 0, so values out of range give no key.
TEST(RefineKeys, KeysHoldOnlyWhatTheirDigitsCanKeepApart) {
    EXPECT_EQ(xiLianAttrKey(10, 1, 2, 3), 10010203);
    EXPECT_EQ(xiLianSlotKey(10, 6), 1006);
    EXPECT_EQ(xiLianOpenKey(11, 4), 1104);
    const struct {
        int64_t part, slot, order, level;
    } outside[] = {{-1, 1, 2, 3}, {10, 0, 2, 3}, {10, 7, 2, 3}, {10, 1, 100, 3}, {10, 1, 2, 100}, {1000, 1, 2, 3}};
    for (const auto& c : outside) {
        EXPECT_EQ(xiLianAttrKey(c.part, c.slot, c.order, c.level), std::nullopt)
            << c.part << " " << c.slot << " " << c.order << " " << c.level;
    }
    EXPECT_EQ(xiLianSlotKey(10, 7), std::nullopt);
    EXPECT_EQ(xiLianOpenKey(10, -1), std::nullopt);
}

}  // namespace
