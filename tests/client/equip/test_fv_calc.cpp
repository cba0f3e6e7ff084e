// The fight-value formula: the weights and their order, the exact double sum and its rounding,
// the intensify totals of the item's level and the main role's refine slots of its part, and
// the table tools of the module.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>

#include "EquipFixture.h"
#include "client/equip/FvCalc.h"
#include "client/equip/IntensifyIndex.h"
#include "client/pets/PetDataManage.h"

using namespace client;
using namespace testsupport;

namespace {

class FvCalcTest : public EquipFixture {
protected:
    Item_Data& item(int64_t id, int64_t templateId, int64_t intenLev = 0) {
        Item_Data& r = Item_Create(id, templateId);
        r.btLocation = LOC.BAG;
        r.E_Attribute = *findDataTable("mydb_item_equip_tbl")->row(templateId);
        r.intenLev = intenLev;
        return r;
    }
};

TEST_F(FvCalcTest, OneAttributeRecordsWeighOnlyTheElevenCodesBuildKnows) {
    const struct {
        int code;
        double value, raw;
    } cases[] = {
        {1, 100, 185},  {2, 10, 18.5}, {5, 100, 16},  {6, 40, 3},   {8, 1, 3.8},   {9, 1, 3.8},
        {10, 1, 3.8},   {11, 1, 3.8},  {15, 500, 900}, {16, 10, 18}, {18, 10, 15},
        // The five percent codes and any other code give a record worth 0.
        {19, 500, 0},   {21, 500, 0},  {31, 500, 0},  {32, 500, 0}, {34, 500, 0},  {3, 10, 0},
        {20, 100, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FvCalc::Val(FvCalc::Build(c.code, c.value), true), c.raw) << c.code;
    }
    EXPECT_EQ(FvCalc::Val(FvCalc::Build(1, 100)), 185);
}

TEST_F(FvCalcTest, TheSumIsFormedProductByProductInTheTableOrderAndRoundedUp) {
    FvCalc::Record r;
    r.E_Attribute.nDC = 3;
    r.E_Attribute.nAddMp = 6;
    const double raw = FvCalc::Val(r, true);
    EXPECT_EQ(std::bit_cast<uint64_t>(raw), std::bit_cast<uint64_t>(6.000000000000001))
        << "1.85 x 3 + 0.075 x 6 lies one step above 6";
    EXPECT_EQ(FvCalc::Val(r), 7);

    std::vector<int> codes;
    std::vector<double> weights;
    for (const FvCalc::Term& t : FvCalc::terms()) {
        codes.push_back(t.code);
        weights.push_back(t.weight);
    }
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 5, 6, 10, 11, 8, 9, 15, 16, 18, 19, 21, 31, 32, 34}));
    EXPECT_EQ(weights, (std::vector<double>{1.85, 1.85, 0.16, 0.075, 3.8, 3.8, 3.8, 3.8, 1.8, 1.8,
                                            1.5, 4.8, 4.8, 4.8, 3.4, 3.4}));
    // The percent terms of an equipment row count in hundredths, as stored.
    FvCalc::Record p;
    p.E_Attribute.nAddHpPercent = 150;
    p.E_Attribute.CriticalStrikeDamageReduce = 100;
    EXPECT_DOUBLE_EQ(FvCalc::Val(p, true), 4.8 * 150 + 3.4 * 100);
}

TEST_F(FvCalcTest, TheIntensifyRowOfTheItemsLevelAddsItsTotalsTheLaterPairWinning) {
    const double plain = FvCalc::Val(FvCalc::recordOfRow(*findDataTable("mydb_item_equip_tbl")->row(kFrostSword)), true);
    // Level 0 has a row of its own: attack + 5.
    EXPECT_DOUBLE_EQ(FvCalc::Val(item(1, kFrostSword, 0), true) - plain, 1.85 * 5);
    // Level 5 names attack twice (50, then 70) and defence 25: only the later attack counts.
    EXPECT_DOUBLE_EQ(FvCalc::Val(item(2, kFrostSword, 5), true) - plain, 1.85 * 70 + 1.85 * 25);
    // The iron sword has rows up to level 3 only.
    const double iron = FvCalc::Val(FvCalc::recordOfRow(*findDataTable("mydb_item_equip_tbl")->row(kIronSword)), true);
    EXPECT_DOUBLE_EQ(FvCalc::Val(item(3, kIronSword, 3), true) - iron, 1.85 * 18);
    EXPECT_DOUBLE_EQ(FvCalc::Val(item(4, kIronSword, 5), true), iron);
}

TEST_F(FvCalcTest, TheMainRolesRefineSlotsOfThePartAndOrderAdd) {
    Item_Data& sword = item(1, kIronSword, 1);
    const double before = FvCalc::Val(sword, true);
    // Order 2 opens two slots of part 10; the third slot's level is not read.
    slotLevels({{10, 0, 3}, {10, 1, 4}, {10, 2, 9}});
    EXPECT_DOUBLE_EQ(FvCalc::Val(sword, true) - before, 1.85 * 3 + 1.85 * 8);

    // The staff's part has no levels stored: no bonus, though its order opens slots.
    Item_Data& staff = item(2, kPineStaff);
    EXPECT_DOUBLE_EQ(FvCalc::Val(staff, true),
                     FvCalc::Val(FvCalc::recordOfRow(*staff.E_Attribute), true) + 1.85 * 5)
        << "only the staff's level-0 intensify row adds";
    // A slot of a code outside the sixteen terms (move speed on the helmet's part) adds nothing.
    Item_Data& helm = item(3, kCloudHelm);
    const double helmBefore = FvCalc::Val(helm, true);
    slotLevels({{0, 0, 5}});
    EXPECT_DOUBLE_EQ(FvCalc::Val(helm, true), helmBefore);
}

TEST_F(FvCalcTest, TheIndexesFindTheRowsAScanFinds) {
    Init_XiLian_NewIndexTbl();
    const DataTable* attr = findDataTable(kXiLianAttrTable);
    ASSERT_TRUE(attr && !attr->rows.empty());
    for (const auto& [id, row] : attr->rows) {
        const auto key = xiLianAttrKey(row.integer("Part"), row.integer("Index") + 1, row.integer("Quality"),
                                       row.integer("Lev"));
        ASSERT_TRUE(key) << id;
        const auto& found = NewIndex_xilianattr_tbl().at(*key);
        EXPECT_EQ(found.TheType_1, row.integer("TheType_1")) << id;
        EXPECT_EQ(found.TheValue_1, row.integer("TheValue_1")) << id;
    }
    const DataTable* inten = findDataTable(kIntensifyTable);
    ASSERT_TRUE(inten && !inten->rows.empty());
    for (const auto& [id, row] : inten->rows) {
        const IntensifyEntry* e = intensifyEntry(row.integer("EquipID"), row.integer("IntenLev"));
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->pairs[2].second, row.integer("TheValue_3")) << id;
    }
    EXPECT_EQ(intensifyEntry(kIronSword, 4), nullptr);
    EXPECT_EQ(intensifyEntry(kIronSword, 100), nullptr) << "a level its key cannot hold";
}

TEST_F(FvCalcTest, MarkReomveRemovesEveryOccurrenceOfTheOneCharacter) {
    const struct {
        const char *text, *pattern, *out;
    } cases[] = {
        {"[1,2,3]", "%[", "1,2,3]"}, {"[1,2,3]", "%]", "[1,2,3"}, {"a.b.c", ".", "abc"},
        {"x%y%", "%%", "xy"},         {"abc", "ab", "abc"},         {"", "%[", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FvCalc::MarkReomve(c.text, c.pattern), c.out) << c.text << " " << c.pattern;
}

TEST_F(FvCalcTest, TheAttributeCapIsThatOfTheLastPositionListingTheType) {
    EXPECT_EQ(FvCalc::attributeCap(942001, 1), 150) << "type 1 is listed first and last";
    EXPECT_EQ(FvCalc::attributeCap(942001, 5), 2000);
    EXPECT_EQ(FvCalc::attributeCap(942002, 8), 30);
    EXPECT_EQ(FvCalc::attributeCap(942001, 9), std::nullopt);
    EXPECT_EQ(FvCalc::attributeCap(999, 1), std::nullopt);
}

TEST_F(FvCalcTest, TheAttributeListPowerWeighsSixteenCodesAndRoundsUp) {
    const std::map<int, double> none, one{{1, 1}}, mana{{20, 100}}, set{{1, 120}, {2, 80}, {5, 900}};
    EXPECT_EQ(CPetDataManage::getPetFight(nullptr), 0);
    EXPECT_EQ(CPetDataManage::getPetFight(&none), 0);
    EXPECT_EQ(CPetDataManage::getPetFight(&one), 2);
    EXPECT_EQ(CPetDataManage::getPetFight(&mana), 0);
    EXPECT_EQ(CPetDataManage::getPetFight(&set), 514);
    const std::map<int, double> exact{{1, 3}, {6, 6}};
    EXPECT_EQ(CPetDataManage::getPetFight(&exact), 7);
}

}  // namespace
