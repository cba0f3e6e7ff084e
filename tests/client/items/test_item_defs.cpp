/*
 * Checks the lookup tables for items and the small functions that read them: kind to worn slot,
 * kind to class, attribute type to code and text, and location to name. The tests use no fixture
 * and share no state, so they can run in any order. What they mainly hold together is keys, since
 * one table's result is often the index or key into the next.
 */
#include <gtest/gtest.h>

#include "client/items/ItemDefs.h"

namespace client {
namespace {

TEST(ItemDefs, EquipSlotsOfKinds) {
    // A slot of -1 means the kind is not worn anywhere, so the result must be tested before it is
    // used as an index. Fashion, gemstones, drugs and kind 0 all give -1.
    struct Case {
        int kind;
        int slot;
    };
    const Case cases[] = {
        {ITEM_TYPE.ITEM_TYPE_HEAD, 0},      {ITEM_TYPE.ITEM_TYPE_SUIT, 1},
        {ITEM_TYPE.ITEM_TYPE_BELT, 2},      {ITEM_TYPE.ITEM_TYPE_BRACELET, 3},
        {ITEM_TYPE.ITEM_TYPE_JADE, 4},      {ITEM_TYPE.ITEM_TYPE_SHOES, 5},
        {ITEM_TYPE.ITEM_TYPE_NECK, 6},      {ITEM_TYPE.ITEM_TYPE_RING, 7},
        {ITEM_TYPE.ITEM_TYPE_FABAO, 8},     {ITEM_TYPE.ITEM_TYPE_WEAPON, 10},
        {ITEM_TYPE.ITEM_TYPE_WEAPON2, 11},  {ITEM_TYPE.ITEM_TYPE_PRECIOUS, 13},
        {ITEM_TYPE.ITEM_TYPE_GODWEAPON, 14}, {ITEM_TYPE.ITEM_TYPE_FASHION, -1},
        {ITEM_TYPE.ITEM_TYPE_GEMSTONE, -1}, {ITEM_TYPE.ITEM_TYPE_DRUG, -1},
        {0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Item_GetEquipPos(c.kind), c.slot) << c.kind;
    EXPECT_EQ(EquipPosition.EQUIP_POS_WRIST, 3);
    // The slot indexes EquipName directly: the bracelet's kind gives 3, and entry 3 must be its
    // label. Reordering either side alone would put wrong names on the slots.
    EXPECT_EQ(EquipName[static_cast<size_t>(Item_GetEquipPos(ITEM_TYPE.ITEM_TYPE_BRACELET))],
              "手镯");
    EXPECT_EQ(EquipName[14], "神器");
}

TEST(ItemDefs, ClassesSplitEquipmentFromItems) {
    // Kinds 10 to 20 form an unbroken equipment range; 21 is already an ordinary item, and so is
    // 0.
    for (int kind = 10; kind <= 20; ++kind) EXPECT_EQ(itemClassOfKind(kind), g_ItemType.Type_Equip);
    EXPECT_EQ(itemClassOfKind(ITEM_TYPE.ITEM_TYPE_PRECIOUS), g_ItemType.Type_Equip);
    for (int kind : {21, 51, 57, 97, 98, 0})
        EXPECT_EQ(itemClassOfKind(kind), g_ItemType.Type_Item) << kind;
}

TEST(ItemDefs, AttributeTablesAndTheirDisplay) {
    EXPECT_EQ(AffixexToAttrTypeStr.size(), 35u);
    // The attribute type is not the key of the text tables: 14 is first turned into a code, and
    // that code finds both the Chinese and the English text.
    const int code = attrCodeOfType(14);
    EXPECT_EQ(code, AffixexToAttrType.ATAT_DamageUpPercent);
    EXPECT_EQ(AffixexToAttrTypeStr.at(code), "伤害加成");
    EXPECT_EQ(AffixexToAttrTypeStrEng.at(code), "DamageUpPercent");
    // Percent attributes are held in hundredths of a percent, so 1250 shows as 12.5%, while the
    // same 1250 under a plain attribute is printed unchanged.
    EXPECT_EQ(attrValueText(code, 1250), "12.5%");
    EXPECT_EQ(attrValueText(AffixexToAttrType.ATAT_DC, 1250), "1250");
    EXPECT_EQ(AffixexToAttrTypeShowPercent.size(), 9u);
    EXPECT_EQ(AffixexToAttrTypeShowPercent.at(34), 34);
    // These codes have no English entry, so a lookup with at() would throw; count() asks without
    // that risk.
    EXPECT_FALSE(AffixexToAttrTypeStrEng.count(AffixexToAttrType.ATAT_Max));
    EXPECT_FALSE(AffixexToAttrTypeStrEng.count(AffixexToAttrType.ATAT_SKILLUP));
    EXPECT_EQ(AffixexToAttrTypeStr.at(100), "ATAT_Max");
}

TEST(ItemDefs, BonusCodesNameTheirFieldsThenTheirTexts) {
    // Bonus texts take two steps: the code gives a field name, and that name, not the code, is the
    // key of the text table.
    const std::string& field = BufAffixexToAttrTypeStrEng.at(BufAffixexToAttrType.ATAT_BossAddDamagePer);
    EXPECT_EQ(field, "BossAddDamagePer");
    EXPECT_EQ(BufAffixexToAttrTypeStr.at(field), "对BOSS伤害加成");
    // Also hundredths of a percent: 300 / 100 = 3, printed without a decimal part.
    EXPECT_EQ(percentText(300), "3%");
    EXPECT_EQ(BufAffixexToAttrTypeStrEng.size(), 5u);
}

TEST(ItemDefs, LocationNames) {
    EXPECT_EQ(ItemDef::toString(ItemDef::LOC.EQUIP), "InEquip");
    EXPECT_EQ(ItemDef::toString(LOC.WAREHOUSE), "InWarehouse");
    EXPECT_EQ(ItemDef::toString(LOC.BAG), "InBag");
    EXPECT_EQ(ItemDef::toString(LOC.GODWEAPON), "InGodWeapon");
    EXPECT_EQ(ItemDef::toString(LOC.PRECIOUS), "NewLocation");
}

}  // namespace
}  // namespace client
