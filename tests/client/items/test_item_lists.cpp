/*
 * Feeds item lists, updates, removals and container sizes through the test socket and checks the
 * store, the sizes and the order in which refresh hooks run. Work falls into two moments: the
 * store and the per-item notices change as soon as a message is fed, while the long refresh
 * sequences wait for the next frame and run once. Recording hooks append every call to one shared
 * list, so a test clears it before the step it measures and advances a frame before expecting a
 * sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/items/ItemDefs.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemsFixture.h"

namespace client {
namespace {

using namespace testsupport;

// Puts recorders under the hook names for the length of a test, so that calls shows which hooks
// fired, in what order and for which template.
class ItemListTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // Taken before the first recorder is registered, so that TearDown can put back exactly the
        // hooks that stood here.
        saved_ = itemHooks();
        // Watch every entry of the three sequences and the per-item notices.
        for (auto which : {ItemRefresh::List, ItemRefresh::Update, ItemRefresh::Delete}) {
            // Many names stand in more than one sequence and are registered again. This relies on
            // a later registration replacing the earlier one under the same name; otherwise one
            // refresh would be recorded several times.
            for (const std::string& name : itemRefreshOrder(which)) watch(name);
        }
        for (const char* name : {kSyncEquipPreciousType, kEquipRepTipsNN, kZhiBaoCanMosaic,
                                 kTipsDelWid, kZhiBaoTipsDelWid, kBagContentChanged}) {
            watch(name);
        }
    }
    void TearDown() override {
        // The recorders capture this, so they must be gone before the fixture is destroyed; a
        // later call would reach a dead object.
        setItemHooks(saved_);
        ItemsFixture::TearDown();
    }
    void watch(const std::string& name) {
        // The name is captured by value because the hook outlives the caller's string. A template
        // id is appended only when it is not 0: an update of 908006 records
        // "UpdateUI_WareHouse:908006", a list refresh just "UpdateUI_WareHouse".
        registerItemHook(name, [this, name](const ItemHookArgs& a) {
            calls.push_back(name + (a.templateId ? ":" + std::to_string(a.templateId) : ""));
        });
    }
    // The sequence as the frame runs it: the per-item notice ran with the message.
    static std::vector<std::string> frameSequence(ItemRefresh which, const std::string& suffix = "") {
        std::vector<std::string> out;
        for (const std::string& name : itemRefreshOrder(which)) {
            // The filter matters for Update and Delete; the List order does not contain this name.
            if (name != kIsSuperEquipActiveItem) out.push_back(name + suffix);
        }
        return out;
    }
    std::vector<std::string> calls;
    std::map<std::string, ItemHook> saved_;
};

TEST_F(ItemListTest, SizesBeforeAndAfter319) {
    // Until the server tells the size it reads -1, and even an empty bag then counts as full, so
    // full must not be read as a sign that any items are held.
    EXPECT_EQ(PackageInfo.getPackageTotalNum(g_PackageType.Bag), -1);
    EXPECT_TRUE(PackageInfo.roleBagIsFull());
    netData::stCretPackCellCountS sizes;
    sizes.set_btbagtype(2);
    sizes.set_btbagcount(40);
    socket.feed(make_cmd(3, 19), sizes);
    // For the warehouse, kind 2, the count sets only how many cells are open; the total stays
    // fixed. For the bag, kind 1, the count is the total itself.
    EXPECT_EQ(PackageInfo.getPackageTotalNum(g_PackageType.Storage), kWarehouseCells);
    EXPECT_EQ(PackageInfo.getStorageGridOpenNum(), 40);
    sizes.set_btbagtype(1);
    sizes.set_btbagcount(2);
    socket.feed(make_cmd(3, 19), sizes);
    EXPECT_EQ(PackageInfo.getPackageTotalNum(g_PackageType.Bag), 2);
    EXPECT_TRUE(calls.empty()) << "3-19 refreshes nothing";
    // Full by stacks, whatever the stacks could still take.
    list(LOC.BAG, {wire(1, kSmallPotion, LOC.BAG, 1)});
    // One stack in two cells leaves room; the second stack below fills the bag although each holds
    // a single item.
    EXPECT_FALSE(PackageInfo.roleBagIsFull());
    list(LOC.BAG, {wire(1, kSmallPotion, LOC.BAG, 1), wire(2, kBigPotion, LOC.BAG, 1, 0, 1)});
    EXPECT_TRUE(PackageInfo.roleBagIsFull());
}

// Sizes from the server are held to what the screens can hold, never past it.
TEST_F(ItemListTest, ContainerCountsPastTheirLargestAreHeldWithALine) {
    struct Case {
        int kind;
        uint32_t count;
        int bag, open;
    };
    const int most = containerSettings().maxBagCells;
    // The rows run in order on the same PackageInfo, so each expects what earlier rows left: the
    // open count stays 0 until the first warehouse row, and the bag keeps its largest size through
    // the warehouse rows.
    const Case cases[] = {
        {1, 4294967295u, most, 0},
        {1, static_cast<uint32_t>(most) + 1, most, 0},
        {1, static_cast<uint32_t>(most), most, 0},
        {2, 4294967295u, most, kWarehouseCells},
        {2, kWarehouseCells + 1, most, kWarehouseCells},
    };
    for (const Case& c : cases) {
        netData::stCretPackCellCountS sizes;
        sizes.set_btbagtype(c.kind);
        sizes.set_btbagcount(c.count);
        // The count is unsigned. 4294967295 would turn into -1 as a 32-bit int and slip under an
        // upper limit, so it has to be compared before it is narrowed.
        socket.feed(make_cmd(3, 19), sizes);
        EXPECT_EQ(PackageInfo.getPackageTotalNum(g_PackageType.Bag), c.bag) << c.count;
        EXPECT_EQ(PackageInfo.getStorageGridOpenNum(), c.open) << c.count;
    }
    EXPECT_EQ(log.count("a bag size of 4294967295 cells is refused; it is held to 200"), 1);
    EXPECT_EQ(log.count("an open warehouse count of 4294967295 cells is refused"), 1);
    // Four of the five rows log; a bag count equal to the largest is accepted without a line.
    EXPECT_EQ(log.count("cells is refused"), 4);
    // The warehouse list's open count too, and a negative one opens nothing.
    list(LOC.WAREHOUSE, {}, INT32_MAX);
    EXPECT_EQ(PackageInfo.getStorageGridOpenNum(), kWarehouseCells);
    list(LOC.WAREHOUSE, {}, -5);
    EXPECT_EQ(PackageInfo.getStorageGridOpenNum(), 0);
    // The setting moves the bag's largest size.
    containerSettings().maxBagCells = 60;
    // The setter applies the limit as well, not only the message path: 100 asked with a limit of
    // 60 gives 60.
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 100);
    EXPECT_EQ(PackageInfo.getPackageTotalNum(g_PackageType.Bag), 60);
}

TEST_F(ItemListTest, AFullListReplacesItsLocationOnlyThenRefreshesInOrder) {
    list(LOC.EQUIP, {wire(10, kHelmet, LOC.EQUIP)});
    list(LOC.WAREHOUSE, {wire(20, kScroll, LOC.WAREHOUSE)}, 30);
    list(LOC.BAG, {wire(1, kSmallPotion, LOC.BAG, 4), wire(2, kTreasure, LOC.BAG)});
    calls.clear();
    // The list's location decides what is emptied, the record's own location where it is stored.
    // So this bag list drops items 1 and 2, leaves the worn and warehouse records alone, and puts
    // item 3 under PRECIOUS.
    list(LOC.BAG, {wire(3, kTreasure, LOC.PRECIOUS)});
    EXPECT_EQ(Item_GetItem(1, true, true), nullptr);
    EXPECT_EQ(Item_GetItem(2, true, true), nullptr);
    ASSERT_NE(Item_GetItem(3), nullptr);
    EXPECT_EQ(Item_GetItem(3)->btLocation, LOC.PRECIOUS) << "stored where the item says";
    EXPECT_NE(Item_GetItem(10), nullptr);
    EXPECT_NE(Item_GetItem(20, true), nullptr);
    // The open count arrived with the warehouse's list, and a list for the bag must not reset it.
    EXPECT_EQ(PackageInfo.getStorageGridOpenNum(), 30);
    // The first two notices carry the template of the item in the list; the content notice
    // concerns the whole list and carries none.
    std::vector<std::string> expected = {"syncEquipPreciousType:908009",
                                         "isSuperEquipActiveItem:908009", "bagContentChanged"};
    EXPECT_EQ(calls, expected) << "the store and the notices change with the message";
    frames(1);
    for (const std::string& name : frameSequence(ItemRefresh::List)) expected.push_back(name);
    EXPECT_EQ(calls, expected) << "the four lists refresh once, at their frame";
    // An empty list is still a full replacement: it clears the warehouse and sets the open count
    // from 30 to 12.
    list(LOC.WAREHOUSE, {}, 12);
    EXPECT_EQ(PackageInfo.roleWareHouseGridNum(), 0);
    EXPECT_EQ(PackageInfo.getStorageGridOpenNum(), 12);
}

TEST_F(ItemListTest, UpdateAddsOrReplacesAndNotifiesThePrompts) {
    update(wire(1, kSword, LOC.BAG, 1));
    // The same item id again, with another position: the store must keep one record, and slot 45
    // shows that it is the later one.
    update(wire(1, kSword, LOC.BAG, 1, 2, 5));
    ASSERT_NE(Item_GetItem(1), nullptr);
    EXPECT_EQ(Item_GetItem(1)->slot(), 45);
    EXPECT_EQ(Item_ItemsGroup().size(), 1u);
    const std::vector<std::string> once = {"equipRepTipsNN:908006", "zhiBaoCanMosaic:908006",
                                           "isSuperEquipActiveItem:908006",
                                           "bagContentChanged:908006"};
    // Notices are not merged: two updates give the four names twice, whereas the sequence after
    // the frame appears once.
    std::vector<std::string> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(calls, expected);
    frames(1);
    for (const std::string& name : frameSequence(ItemRefresh::Update, ":908006")) {
        expected.push_back(name);
    }
    EXPECT_EQ(calls, expected);
}

TEST_F(ItemListTest, RemovalKeepsARecordOfAnotherLocation) {
    update(wire(1, kScroll, LOC.BAG));
    update(wire(1, kScroll, LOC.WAREHOUSE));
    frames(1);
    calls.clear();
    // The second update already moved item 1 to the warehouse, so a removal that names the bag
    // must not delete it. Its notices and refresh still run, with the item's template. Only a
    // removal naming the warehouse takes the record away.
    remove(1, LOC.BAG);
    frames(1);
    EXPECT_NE(Item_GetItem(1, true), nullptr);
    std::vector<std::string> expected = {"tipsDelWid:908004", "zhiBaoTipsDelWid:908004",
                                         "isSuperEquipActiveItem:908004",
                                         "bagContentChanged:908004"};
    for (const std::string& name : frameSequence(ItemRefresh::Delete, ":908004")) {
        expected.push_back(name);
    }
    EXPECT_EQ(calls, expected);
    remove(1, LOC.WAREHOUSE);
    frames(1);
    EXPECT_EQ(Item_GetItem(1, true, true), nullptr);
    calls.clear();
    remove(1, LOC.WAREHOUSE);
    frames(1);
    EXPECT_TRUE(calls.empty()) << "an id not stored refreshes nothing";
}

// Messages of every kind in one frame: each message's store change and notices at once, then
// one refresh at the frame, in the last message's order, with the entries that only the other
// kinds have after it, each entry once.
TEST_F(ItemListTest, AFrameOfItemMessagesRefreshesOnceAfterTheLast) {
    list(LOC.BAG, {wire(1, kScroll, LOC.BAG), wire(2, kSword, LOC.BAG)});
    // Each update replaces the count of item 3, ending at 1 + 49 = 50, and each sends its own
    // notices. The two listed items have other templates, so the counts for 908001 below come from
    // these updates alone.
    for (int i = 0; i < 50; ++i) update(wire(3, kSmallPotion, LOC.BAG, 1 + i));
    remove(2, LOC.BAG);
    EXPECT_EQ(Item_GetItem(3)->dwCount, 50);
    EXPECT_EQ(Item_GetItem(2, true, true), nullptr);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "equipRepTipsNN:908001"), 50);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "isSuperEquipActiveItem:908001"), 50);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tipsDelWid:908006"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateUI_BagWnd_Right"), 0);
    calls.clear();
    frames(1);
    // The removal of the sword came last, so its order leads and its template, 908006, goes with
    // every entry, even those that only the potion's updates asked for.
    std::vector<std::string> expected = frameSequence(ItemRefresh::Delete, ":908006");
    // These four stand in the Update order but not in Delete's. The List order adds nothing, as
    // all its names are in Delete's already.
    for (const char* only : {"UpdateUI_ItemInfoView", "UpdateUI_ChallengeBoss",
                             "update_SingleFBSweep", "UpdateUI_Single_FuBen_Enter"}) {
        expected.push_back(std::string(only) + ":908006");
    }
    EXPECT_EQ(calls, expected);
    calls.clear();
    // Running the refresh also clears the request, so further frames without a message stay quiet.
    frames(2);
    EXPECT_TRUE(calls.empty()) << "nothing more to refresh";
}

TEST_F(ItemListTest, TheSequencesHoldTheirOrder) {
    // The whole vector is compared, so adding, dropping or moving a hook shows up here. The other
    // tests build their expectations from itemRefreshOrder itself and would follow such a change.
    EXPECT_EQ(itemRefreshOrder(ItemRefresh::Delete),
              (std::vector<std::string>{
                  "UpdateUI_BagView_Right", "UpdateUI_WareHouse", "UpdateUI_BagView_Role",
                  "UpdateUI_YZ_Land", "g_tipIsVisible", "petRedPoint", "wingRedPoint",
                  "mountRedPoint", "isSuperEquipActiveItem", "UpdateUpgrade_RedPoint",
                  "UpdateXiLian_RedPoint", "UpdateIntensify_RedPoint",
                  "PlayerHead_UpdateDeleteWaBaoNum", "PetLingXiu01_RedPoint", "UpdateUI_Enchant2",
                  "setCanEmployMounts", "UpdateEchant_RedPoint", "UpdateUI_BagWnd_Right",
                  "UpdateUI_SuperEquip_FenJie"}));
    // The same screens come in a different order here: UpdateUI_BagWnd_Right is second, but next
    // to last after a removal. The orders therefore cannot be folded into one list.
    EXPECT_EQ(itemRefreshOrder(ItemRefresh::List),
              (std::vector<std::string>{
                  "UpdateUI_BagView_Right", "UpdateUI_BagWnd_Right", "UpdateUI_WareHouse",
                  "UpdateUI_BagView_Role", "UpdateUI_Enchant2", "g_tipIsVisible", "petRedPoint",
                  "wingRedPoint", "mountRedPoint", "UpdateUpgrade_RedPoint",
                  "UpdateXiLian_RedPoint", "UpdateIntensify_RedPoint",
                  "PlayerHead_UpdateDeleteWaBaoNum", "PetLingXiu01_RedPoint",
                  "setCanEmployMounts", "UpdateEchant_RedPoint"}));
    const auto& upd = itemRefreshOrder(ItemRefresh::Update);
    // The size is asserted first because the indexes below reach 21, the last of 22 entries; a
    // shorter vector would be read past its end.
    ASSERT_EQ(upd.size(), 22u);
    EXPECT_EQ(upd[4], "UpdateUI_ItemInfoView");
    EXPECT_EQ(upd[8], "UpdateUI_Single_FuBen_Enter");
    EXPECT_EQ(upd[13], "isSuperEquipActiveItem");
    EXPECT_EQ(upd[19], "UpdateUI_Enchant2");
    EXPECT_EQ(upd[21], "UpdateEchant_RedPoint");
}

}  // namespace
}  // namespace client
