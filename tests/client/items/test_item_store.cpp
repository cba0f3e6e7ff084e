#include <gtest/gtest.h>

#include <algorithm>

#include "baseStructs.pb.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/items/ItemsFixture.h"
#include "client/realm/WuHunLock.h"

namespace client {
namespace {

using testsupport::ItemsFixture;
using namespace testsupport;

class ItemStoreTest : public ItemsFixture {
protected:
    void put(int64_t id, int64_t templateId, int location, int count = 1, int binding = 0) {
        netData::stItem w = wire(id, templateId, location, count);
        w.set_btbinding(binding);
        Item_CreateByObj(&w);
    }
    static std::vector<int64_t> ids(const ItemList& items) {
        std::vector<int64_t> out;
        for (const Item_Data* i : items) out.push_back(i->id);
        std::ranges::sort(out);
        return out;
    }
};

TEST_F(ItemStoreTest, LookupSkipsTheWarehouseUnlessAskedAndLogsAMiss) {
    put(1, kScroll, LOC.WAREHOUSE);
    EXPECT_EQ(Item_GetItem(1), nullptr);
    EXPECT_EQ(log.count("没有找到id 为1的道具"), 1);
    ASSERT_NE(Item_GetItem(1, true), nullptr);
    ASSERT_NE(Item_GetItem(1, false), nullptr);
    EXPECT_EQ(Item_GetItem(2, true, true), nullptr);
    EXPECT_EQ(log.count("没有找到id 为2"), 0);
}

TEST_F(ItemStoreTest, CountsOnlyTheBag) {
    put(1, kSmallPotion, LOC.BAG, 5, 1);
    put(2, kSmallPotion, LOC.BAG, 3, 0);
    put(3, kSmallPotion, LOC.WAREHOUSE, 7);
    put(4, kHelmet, LOC.EQUIP);
    EXPECT_EQ(Item_GetItemNumByModelID(kSmallPotion), 8);
    EXPECT_EQ(Item_GetItemNumByModelIdBinding(kSmallPotion), 5);
    EXPECT_EQ(Item_GetItemNumByModelIdNoBinding(kSmallPotion), 3);
    EXPECT_EQ(ids(Item_GetItemByModelID("908001")), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(ids(Item_GetAllItems()), (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(Item_GetItem64ID(kSmallPotion));
    EXPECT_FALSE(Item_GetItem64ID(kHelmet));
}

TEST_F(ItemStoreTest, DeleteByCountAndByPlace) {
    put(1, kSmallPotion, LOC.BAG, 3);
    put(2, kSmallPotion, LOC.BAG, 5);
    Item_Delete(1, 3);
    Item_Delete(2, 3);
    EXPECT_EQ(Item_GetItem(1, true, true), nullptr);
    ASSERT_NE(Item_GetItem(2), nullptr);
    EXPECT_EQ(Item_GetItem(2)->dwCount, 2);
    Item_Delete(99);  // nothing stored: nothing happens
    EXPECT_TRUE(Item_DeleteFormBag(LOC.BAG, 0, 0, std::nullopt));
    EXPECT_FALSE(Item_DeleteFormBag(LOC.BAG, 0, 0, std::nullopt));
    EXPECT_EQ(log.count("未找到指定道具"), 1);
}

TEST_F(ItemStoreTest, ClassRulesOfFashionTreasuresAndGodWeapons) {
    put(1, kFashion, LOC.BAG);
    put(2, kTreasure, LOC.BAG);
    put(3, kGodWeapon, LOC.BAG);
    put(4, kHelmet, LOC.BAG);
    put(5, kHelmet, LOC.WAREHOUSE);
    put(6, kScroll, LOC.BAG);
    EXPECT_EQ(ids(Item_GetEquips(LOC.BAG)), (std::vector<int64_t>{1, 4}));
    EXPECT_TRUE(Item_GetEquips(LOC.WAREHOUSE).empty());
    EXPECT_EQ(ids(Item_GetUNEquips(LOC.BAG)), (std::vector<int64_t>{1, 6}));
    EXPECT_EQ(Item_GetItemTypeById(1), g_ItemType.Type_Item);
    EXPECT_EQ(Item_GetItemTypeById(2), g_ItemType.Type_Equip);
    EXPECT_EQ(Item_GetItemTypeById(3), g_ItemType.Type_Item);
    EXPECT_EQ(ids(Item_GetByTypes({ITEM_TYPE.ITEM_TYPE_HEAD})), (std::vector<int64_t>{4}));
    EXPECT_EQ(Item_GetItemTypeByBaseId(kNoRow), g_ItemType.Type_Item);
    EXPECT_EQ(log.count("道具id不存在: 908999"), 1);
}

TEST_F(ItemStoreTest, RecordsCarryTheirEquipmentOrGemRow) {
    put(1, kHelmet, LOC.BAG);
    put(2, kGem, LOC.BAG);
    put(3, kScroll, LOC.BAG);
    ASSERT_TRUE(Item_GetItem(1)->E_Attribute);
    EXPECT_EQ(Item_GetItem(1)->E_Attribute->integer("Equipmentquality"), 3);
    ASSERT_TRUE(Item_GetItem(2)->E_Attribute);
    EXPECT_EQ(Item_GetItem(2)->E_Attribute->integer("BossAddDamagePer"), 300);
    EXPECT_FALSE(Item_GetItem(3)->E_Attribute);
    // Stored twice: one record with the new fields.
    put(1, kHelmet, LOC.EQUIP, 1);
    EXPECT_EQ(Item_ItemsGroup().count(1), 1u);
    EXPECT_EQ(Item_GetItem(1)->btLocation, LOC.EQUIP);
}

TEST_F(ItemStoreTest, ARecordWithoutItsTemplateIsAPlainItemLoggedOnce) {
    put(1, kNoRow, LOC.BAG);
    put(2, kNoRow, LOC.BAG);
    EXPECT_EQ(log.count("908999 has no row"), 1);
    ASSERT_NE(Item_GetItem(1), nullptr);
    EXPECT_EQ(Item_GetItem(1)->kind(), 0);
    EXPECT_EQ(Item_GetItem(1)->quality(), 0);
    EXPECT_EQ(Item_GetItemTypeById(1), g_ItemType.Type_Item);
    EXPECT_TRUE(Item_GetEquips(LOC.BAG).empty());
    EXPECT_TRUE(Item_GetBagOther(LOC.BAG).empty());
    EXPECT_EQ(ids(Item_GetAllItems()), (std::vector<int64_t>{1, 2}));
}

TEST_F(ItemStoreTest, BagTabsAndPlaces) {
    put(1, kFragment, LOC.BAG);
    put(2, kHelmet, LOC.BAG);
    put(3, kSmallPotion, LOC.BAG);
    put(4, kGem, LOC.BAG);
    put(5, kGodWeapon, LOC.GODWEAPON);
    EXPECT_EQ(ids(Item_GetBagFrag(LOC.BAG)), (std::vector<int64_t>{1}));
    EXPECT_EQ(ids(Item_GetBagEquips(LOC.BAG)), (std::vector<int64_t>{2}));
    EXPECT_EQ(ids(Item_GetBagOther(LOC.BAG)), (std::vector<int64_t>{3}));
    EXPECT_EQ(ids(Item_GetBagMaterial(LOC.BAG)), (std::vector<int64_t>{4}));
    EXPECT_EQ(ids(Item_GetGodWeaponEquip()), (std::vector<int64_t>{5}));
    EXPECT_EQ(Item_GetItemFormBag(LOC.BAG).size(), 4u);
    EXPECT_EQ(Item_GetItemFormBag().size(), 5u);
    Item_RemoveItemList(LOC.BAG);
    EXPECT_EQ(ids(Item_GetItemFormBag()), (std::vector<int64_t>{5}));
}

TEST_F(ItemStoreTest, TapsRouteToTheEquipmentTipOrTheItemTip) {
    std::vector<std::string> equipment;
    equipmentTipRoute().item = [&](const Item_Data& item, bool noButtons, bool sell) {
        equipment.push_back("item " + std::to_string(item.id) + (noButtons ? " n" : "") +
                            (sell ? " s" : ""));
        return nullptr;
    };
    equipmentTipRoute().model = [&](int64_t id) {
        equipment.push_back("model " + std::to_string(id));
        return nullptr;
    };
    put(1, kFashion, LOC.BAG);
    put(2, kTreasure, LOC.WAREHOUSE);
    put(3, kGodWeapon, LOC.BAG);
    g_Item_ClickEvent(1);
    g_Item_ClickEvent(2, true, true);
    g_Item_ClickEvent(3);
    Item_ClickEvent_Model(kFashion);
    Item_ClickEvent_Model(kHelmet);
    Rich_TextBox_Check_Item(std::string_view("908005"));
    Rich_TextBox_Check_Item(std::string_view("9080x5"));
    Rich_TextBox_Check_Item(kNoRow);
    EXPECT_EQ(equipment, (std::vector<std::string>{"item 2 n s", "model 908005", "model 908005"}));
    EXPECT_EQ(log.count("item tip: 1 (item)"), 1);
    EXPECT_EQ(log.count("item tip: 3 (item)"), 1);
    EXPECT_EQ(log.count("item tip: 908008 (template)"), 1);
    EXPECT_EQ(log.count("is no template id"), 1);
    EXPECT_EQ(log.count("908999 is not in mydb_item_base_tbl"), 1);
}

TEST_F(ItemStoreTest, LockQueryReadsTheMartialSoulList) {
    EXPECT_FALSE(g_equip_isLock(7));
    setWuHunLockListSource([] { return std::vector<int64_t>{7}; });
    EXPECT_TRUE(g_equip_isLock(7));
    EXPECT_FALSE(g_equip_isLock(8));
    setWuHunLockListSource(tGetWuHunLocalLockList);  // as the program wires it
}

}  // namespace
}  // namespace client

namespace client {
namespace {

TEST_F(ItemStoreTest, OlderLookupsReadTheSlotAndTheEquipmentRow) {
    put(1, kBracelet, LOC.EQUIP);
    put(2, kFashion, LOC.BAG);
    g_EquipIntensify[3] = 6;
    EXPECT_EQ(Item_GetEquipIntensifyLv(*Item_GetItem(1)), 6);
    EXPECT_FALSE(Item_GetEquipIntensifyLv(*Item_GetItem(2))) << "fashion has no slot";
    EXPECT_FALSE(Item_GetEquipIntensifyData(*Item_GetItem(1), 6)) << "the table is not loaded";
    // 908006: attack 100 to 140, crit 15: 0.75 x 240 + 0.5 x 15 = 187.5.
    put(3, kSword, LOC.BAG);
    EXPECT_EQ(Item_GetEquipStr(*Item_GetItem(3)), 187);
    EXPECT_EQ(Item_GetEquipStr(*Item_GetItem(2)), 1) << "no equipment row: the least score";
}

}  // namespace
}  // namespace client
