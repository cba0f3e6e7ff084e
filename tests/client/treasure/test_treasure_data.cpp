// The treasure data: level rows and level arithmetic, the attribute maps, the attach skills, the
// powers, the bag queries and the slots, on the shipped sample tables.
#include <gtest/gtest.h>

#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/items/ItemDefs.h"
#include "client/pets/PetDataManage.h"
#include "client/treasure/TreasureFixture.h"

namespace {

using namespace client;
using namespace testsupport;

// Checks the treasure calculations and queries without opening a screen. Each test that needs
// treasures puts them in place with items(), adds a role, an attach mask or buffs where the result
// depends on them, and then asks data(). The expected figures are worked out from the sample
// tables, so a change to those rows changes them too. Most queries only read the items held, while
// the slot calls change stored slots and the place of an item, which makes their order matter.
class TreasureDataTest : public testsupport::TreasureFixture {};

TEST_F(TreasureDataTest, LevelRowsCapAtFiftyAndTheIndexFindsWhatAScanFinds) {
    const DataRow* top = data().getEquipPreciousByIdAndLev(kGold, 51);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->integer("level"), 50);
    // Only the upper end is capped: level 51 is answered with the row of level 50, but level 0
    // finds nothing and is not raised to 1.
    EXPECT_EQ(data().getEquipPreciousByIdAndLev(kGold, 0), nullptr);
    EXPECT_EQ(data().getEquipPreciousByIdAndLev(kGold, 51), data().getEquipPreciousByIdAndLev(kGold, 50));

    const DataTable* table = findDataTable(kPreciousTable);
    ASSERT_NE(table, nullptr);
    for (const auto& [id, row] : table->rows) {
        const DataRow* scanned = nullptr;
        // The plain scan takes the first row with the same item and level, so if two rows share
        // both, the index must return the earlier one too. Comparing pointers makes sure it is the
        // very same row.
        for (const auto& [other, candidate] : table->rows) {
            if (candidate.integer("ItemID") == row.integer("ItemID") &&
                candidate.integer("level") == row.integer("level")) {
                scanned = &candidate;
                break;
            }
        }
        // A row above 50 cannot be reached through the getter, which would answer with the row of
        // level 50, so it is left out of the comparison.
        if (row.integer("level") > 50) continue;
        EXPECT_EQ(data().getEquipPreciousByIdAndLev(row.integer("ItemID"), row.integer("level")),
                  scanned)
            << "row " << id;
    }
    EXPECT_EQ(data().getExpSwallow(kGold, 2), 100);
    EXPECT_EQ(data().getEquipPreciousPropertyById(kWood, 2), (std::map<int, int64_t>{{18, 200}}));
    EXPECT_TRUE(data().getEquipPreciousPropertyById(kWood, 9).empty());
}

TEST_F(TreasureDataTest, ExperienceBuysWholeLevelsFromTheStartOfTheCurrentOneAndNeverPastFifty) {
    items({treasure(1, kGold, LOC.BAG, 3), treasure(2, kGold, LOC.BAG, 48),
           treasure(3, kGold, LOC.BAG, 50)});
    // Levels 3, 4 and 5 cost 200, 250 and 300.
    struct Case {
        int64_t item, exp;
        int levels;
    };
    // From level 3, 449 pays the first 200 but leaves 249, one short of the next 250, so it buys
    // one level; 450 buys two. From level 48 only two levels are left, so 4950 and 1000000 give
    // the same answer. A treasure at 50 and an item that is not held buy none.
    for (const Case& c : {Case{1, 199, 0}, Case{1, 200, 1}, Case{1, 449, 1}, Case{1, 450, 2},
                          Case{1, 750, 3}, Case{2, 4950, 2}, Case{2, 1000000, 2},
                          Case{3, 1000000, 0}, Case{99, 1000, 0}}) {
        EXPECT_EQ(data().getUpLevelByIdAndExp(c.item, c.exp), c.levels)
            << "item " << c.item << " exp " << c.exp;
    }
}

TEST_F(TreasureDataTest, SpiritAttributesCountPlacesAboveZeroAndAddEqualTypes) {
    netData::stItem shortRecord = treasure(4, kGold, LOC.BAG, 1);
    shortRecord.clear_affix();
    // The first six numbers are types and the values start at index 6. The first place pairs type
    // 4 with 300; the second has type 7, but its value would be at index 7, past the end, and it
    // is skipped.
    for (int v : {4, 7, 0, 0, 0, 0, 300}) shortRecord.add_affix(v);  // place 2's value is missing
    items({treasure(1, kGold, LOC.BAG, 1, 0, {{4, 300}, {4, 20}, {7, 0}, {0, 9}}), shortRecord,
           treasure(5, kGold, LOC.WAREHOUSE, 1, 0, {{4, 300}})});
    // Spirit type 4 becomes attribute 5, and its two places add up to 320. Type 7 has the value 0
    // and is dropped. Type 0 is a real type, not an empty place, and becomes attribute 1.
    EXPECT_EQ(data().getLingYunPropertyList(1), (PreciousAttrs{{5, 320}, {1, 9}}));
    EXPECT_EQ(data().getLingYunPropertyList(4), (PreciousAttrs{{5, 300}}));
    EXPECT_TRUE(data().getLingYunPropertyList(5).empty());  // the warehouse is not looked in
    EXPECT_TRUE(data().getLingYunPropertyList(77).empty());
}

TEST_F(TreasureDataTest, TheSetsBaseAttributesPassTheFieldSetWhileTheOneTreasurePowerCountsEveryCode) {
    items({treasure(1, kGold, LOC.PRECIOUS, 2), treasure(2, kWood, LOC.PRECIOUS, 1),
           treasure(3, kWater, LOC.PRECIOUS, 1), treasure(4, kFire, LOC.PRECIOUS, 1),
           treasure(5, kEarth, LOC.PRECIOUS, 1)});
    // Gold attack 24, wood life bonus 150, earth defence 40; water's code 34 and fire's code 3
    // have no field of the set.
    EXPECT_EQ(data().getEquipPreciousAllProperty(), (PreciousAttrs{{1, 24}, {2, 40}, {19, 150}}));
    // Water's code 34 is absent from the set's attributes above, yet it counts here, so the two
    // results must not be derived from each other.
    EXPECT_EQ(data().getFvlOneEquip(kWater, 1), 340);  // 100 x 3.4
    EXPECT_EQ(data().getFvlOneEquip(kFire, 1), 0);     // code 3 weighs nothing
    EXPECT_EQ(data().getFvlOneEquip(kGold, 2), 45);    // ceil(24 x 1.85)
    // The power goes through the same cap as the rows: level 60 is counted as level 50.
    EXPECT_EQ(data().getFvlOneEquip(kGold, 60), data().getFvlOneEquip(kGold, 50));
    EXPECT_EQ(data().getFvlOneEquip(12345, 1), 0);
    EXPECT_TRUE(data().getMagicItemAttr(nullptr).empty());
    const NamedAttrFields fields{{"nDC", 5}, {"nDef", 0}, {"CriticalStrikeDamage", 7},
                                 {"CriticalStrikeDamageReduce", 9}, {"perMpBack", -1}};
    // Values of zero or below are dropped, and so is CriticalStrikeDamageReduce despite its 9, as
    // that name gives no attribute here.
    EXPECT_EQ(data().getMagicItemAttr(&fields), (PreciousAttrs{{1, 5}, {32, 7}}));
}

TEST_F(TreasureDataTest, StatusRowsMapToTheirCodesWithZerosKeptAndCode32ReadingTheRateField) {
    EXPECT_EQ(data().getSkillProperty(31105, 1), (PreciousAttrs{{2, 80}, {25, 200}, {32, 200}}));
    // Attribute 5 stays in the map with the value 0, unlike in the spirit attributes, where a zero
    // is left out.
    EXPECT_EQ(data().getSkillProperty(31101, 2), (PreciousAttrs{{1, 100}, {5, 0}, {8, 20}}));
    // A missing status row gives no value at all, which a caller can tell from a row without
    // attributes.
    EXPECT_EQ(data().getSkillProperty(31102, 2), std::nullopt);
}

TEST_F(TreasureDataTest, AttachSkillsTellAMissingEvolutionRowFromAMissingStatusRow) {
    items({treasure(1, kGold, LOC.PRECIOUS, 1, 2), treasure(2, kWood, LOC.PRECIOUS, 1, 2),
           treasure(3, kFire, LOC.PRECIOUS, 1, 1), treasure(4, kGold, LOC.BAG, 1, 3)});
    const PreciousSkill gold = data().getSkill(1);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold.row->integer("nID"), 31101);
    EXPECT_EQ(gold.row->integer("level"), 2);
    // Wood has an evolution row for order 2, but the skill it names has no status row. Fire below
    // fails one step earlier, and an item that is not held reports the same miss as fire.
    EXPECT_EQ(data().getSkill(2).miss, PreciousSkill::Miss::NoStatus);
    EXPECT_EQ(data().getSkill(3).miss, PreciousSkill::Miss::NoItemOrEvolution);
    EXPECT_EQ(data().getSkill(99).miss, PreciousSkill::Miss::NoItemOrEvolution);
    EXPECT_EQ(data().getNextSkill(1).row->integer("level"), 3);
    EXPECT_FALSE(data().getNextSkill(4));  // order 3 is the highest
    // With only a model id there is no order to read, so the skill of order 1 is returned.
    EXPECT_EQ(data().getSkillByModelId(kGold).row->integer("level"), 1);
    EXPECT_EQ(data().getSkillByModelId(kFire).miss, PreciousSkill::Miss::NoItemOrEvolution);
    EXPECT_EQ(data().getEvoInfo(1)->integer("upgradeexp"), 400);
    Item_Data outside;
    outside.dwBaseID = kWater;
    // This item is in no container. The order is taken from _suit, so a treasure that the player
    // does not hold can be described as well.
    outside._suit = 2;
    EXPECT_EQ(data().getSkillByItemInfo(&outside).row->integer("nID"), 31103);
    const auto bagua = data().getAllBaGuaProperty();
    for (int level = 1; level <= 4; ++level) {
        // The rows are stored from index 0, so level 1 is at index 0. The null check must stop the
        // test before the row is read.
        ASSERT_NE(bagua[static_cast<size_t>(level - 1)], nullptr);
        EXPECT_EQ(bagua[static_cast<size_t>(level - 1)]->integer("level"), level);
    }
}

TEST_F(TreasureDataTest, TheTotalPowerSumsSpiritsBaseAttachSkillsAndTheLastBaGuaBuffIntoOneMap) {
    role();
    // Without treasures and buffs the total is 0, so the sum below owes nothing to the role
    // itself.
    EXPECT_EQ(data().getTotalWuXingAtkValue(), 0);
    items({treasure(1, kGold, LOC.PRECIOUS, 2, 1, {{4, 300}, {7, 20}}),
           treasure(2, kWood, LOC.PRECIOUS, 1, 0, {{0, 10}, {0, 5}}),
           treasure(3, kWater, LOC.PRECIOUS, 1, 1), treasure(5, kEarth, LOC.PRECIOUS, 1)});
    // The lowest bit is gold's slot, bit 2 water's and bit 4 earth's. Wood's bit is clear, so wood
    // adds its base and spirits but no skill.
    attachMask(0b10101);  // gold, water and earth; earth's order 0 has no skill
    Player_GetPlayers()->Buff->push_back({31000, 1});
    // Both buffs have the same id. Only the later one, level 2, enters the sum; the levels are not
    // added together.
    Player_GetPlayers()->Buff->push_back({31000, 2});
    // attack 24 + 15 + 50 + 200, defence 40 + 160, life 300 + 0 + 2000, crit 20 + 10, damage
    // reduction 100, life bonus 150, defence bonus 100 (the current hp 500 weighs nothing).
    const PreciousAttrs expected{{1, 289}, {2, 200}, {5, 2300}, {8, 30},
                                 {16, 100}, {19, 150}, {22, 500}, {31, 100}};
    EXPECT_EQ(data().getTotalWuXingAtkValue(), CPetDataManage::getPetFight(expected));
    // The line above ties the total to the shared power formula; the fixed number also catches a
    // change in that formula.
    EXPECT_EQ(data().getTotalWuXingAtkValue(), 2767);
    // The spirits give 48 + 76 = 124, which with the base power 45 makes 169. The attach skill has
    // no share in the figure of a single treasure.
    EXPECT_EQ(data().getOneWuXingZBAtkValue(1), "169");  // 45 + ceil(300 x 0.16 + 20 x 3.8)
}

TEST_F(TreasureDataTest, BagQueriesListBagTreasuresInCellOrder) {
    items({treasure(10, kGoldSword, LOC.BAG, 1, 0, {}, 5), treasure(11, kGold, LOC.BAG, 12, 0, {}, 2),
           treasure(12, kWoodCharm, LOC.BAG, 1, 0, {}, 0), treasure(13, kWood, LOC.BAG, 1, 0, {}, 3),
           treasure(14, kEarth, LOC.BAG, 1, 0, {}, 9), treasure(15, kGold, LOC.PRECIOUS, 1),
           inBag(16, kEssence, 7, 5), treasure(17, kWoodCharm, LOC.BAG, 1, 0, {}, 1)});
    auto ids = [](const ItemList& list) {
        std::vector<int64_t> out;
        for (const Item_Data* item : list) out.push_back(item->id);
        return out;
    };
    // The last argument of treasure() is the bag cell: 11 lies in cell 2 and 10 in cell 5. The
    // worn gold, 15, is not listed.
    EXPECT_EQ(ids(data().getEquipPreciousFromBagByType(1)), (std::vector<int64_t>{11, 10}));
    EXPECT_EQ(ids(data().getEquipPreciousFromBagByType(2)), (std::vector<int64_t>{12, 17, 13}));
    EXPECT_TRUE(data().getEquipPreciousFromBagByType(6).empty());
    EXPECT_EQ(ids(data().getEquipPreciousFromBagByTypeQualitySubtype(2, 0, 3)),
              (std::vector<int64_t>{12, 17}));
    // Quality 0 by level (equal levels keep their cells), then 1, 2, 4, then experience items.
    EXPECT_EQ(ids(data().getAllEquipCanSwallow()), (std::vector<int64_t>{12, 17, 11, 13, 10, 14, 16}));
    // Wood's first sublimation row asks for level 2, the charm's level 1.
    EXPECT_EQ(ids(data().getEquipCanSuperUpItems()), (std::vector<int64_t>{12, 17, 11}));
    // The first argument is the treasure being worked on. It is left out of its own list, so 12 is
    // missing although its quality is 0.
    EXPECT_EQ(ids(data().getEquipByQuality(12, 0)), (std::vector<int64_t>{17, 11}));
}

TEST_F(TreasureDataTest, SlotsFollowWornTreasuresAndKeepTheirAttachFlagAcrossAChange) {
    items({treasure(1, kGold, LOC.PRECIOUS, 2, 1), treasure(2, kWood, LOC.BAG, 1),
           treasure(3, kGoldSword, LOC.BAG, 3, 2)});
    // Held by reference: the later calls change these same slots, and the checks below see it
    // without asking again.
    const CWuXingData::Slots& slots = data().getPutOnInfo();
    EXPECT_EQ(slots[0].i64ItemID, 1);
    EXPECT_EQ(slots[0]._id, kGold);
    EXPECT_EQ(slots[0]._name, "金灵珠");
    EXPECT_EQ(slots[0]._level, 2);
    EXPECT_EQ(slots[0]._quality, 0);
    EXPECT_EQ(slots[0]._nOrder, 1);
    EXPECT_EQ(slots[1]._id, 0);
    // An empty slot has quality -1, because 0 is a real quality. Its _type still gives its place,
    // as slot 4 shows.
    EXPECT_EQ(slots[1]._quality, -1);
    EXPECT_EQ(slots[4]._type, 4);

    attachMask(0b00001);
    data().syncEquipPreciousType(LOC.BAG, 3);  // only the treasure slots' location acts
    EXPECT_EQ(slots[0].i64ItemID, 1);
    data().syncEquipPreciousType(LOC.PRECIOUS, 3);
    EXPECT_EQ(Item_GetItem(3)->btLocation, LOC.PRECIOUS);
    EXPECT_EQ(slots[0].i64ItemID, 3);
    EXPECT_EQ(slots[0]._quality, 2);
    // The flag belongs to the slot and not to the treasure, so the sword takes over the one set
    // while the gold was worn.
    EXPECT_EQ(slots[0]._isAttached, 1);
    EXPECT_EQ(data().getZhiBaoByType(0)->id, 3);
    EXPECT_EQ(data().getZhiBaoByType(1), nullptr);

    // No slot holds item 77, so nothing changes. With 3 the matching slot is emptied, and this
    // time the attach flag is cleared too, while _type remains.
    data().setOneZhiBaoInfo(77);
    EXPECT_EQ(slots[0].i64ItemID, 3);
    data().setOneZhiBaoInfo(3);
    EXPECT_EQ(slots[0].i64ItemID, 0);
    EXPECT_EQ(slots[0]._isAttached, 0);
    EXPECT_EQ(slots[0]._type, 0);
    EXPECT_EQ(data().getZhiBaoByType(0), nullptr);
}

TEST_F(TreasureDataTest, NamesAndColoursByElementAndQuality) {
    EXPECT_EQ(preciousElementName(1), "金");
    EXPECT_EQ(preciousElementName(5), "土");
    EXPECT_EQ(preciousElementName(6), "");
    EXPECT_EQ(preciousQualityName(4), "上古");
    EXPECT_EQ(preciousRichQualityColor(0), std::string(g_rich_color.Green));
    EXPECT_EQ(preciousRichQualityColor(4), std::string(g_rich_color.Red));
    // An unknown quality takes the colour of entry 0, whereas an unknown element above gives an
    // empty name.
    EXPECT_EQ(preciousRichQualityColor(9), std::string(*g_rich_quality_color[0]));
}

}  // namespace
