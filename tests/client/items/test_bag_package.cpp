/*
 * Drives the item grid of the bag and the warehouse, and the older box list, from stored items to
 * what a tap does. Items enter the store as server messages, the grid is filled from the store,
 * taps go in through the input system, and the outcome is read from the grid's rows, the commands
 * sent, the messages shown or the log. The number of positions comes from PackageInfo, so a
 * package's size has to be set before a grid is built on it. A change in the store reaches a grid
 * only when the test calls updateItemList. Positions count from 1, slots from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "about_package.pb.h"
#include "client/items/BagCell.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemTips.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemsFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

using namespace testsupport;

// Gives the tests a container in the scene and a warehouse size. The bag gets its size from bagOf,
// so a test can also begin with a bag that has none.
class BagPackageTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        ASSERT_TRUE(require("res/UI_Layout_Config2"));
        container = engine::Layout::create({400, 500});
        container->setTag(4711);
        PackageInfo.setPackageTotalNum(g_PackageType.Storage, kWarehouseCells);
        scene->addChild(container.get());
        clock.set(100);
    }
    void TearDown() override {
        // A test's confirm function refers to that test's local variables, so it is taken out
        // before anything else is torn down.
        setBuyCellsConfirm(nullptr);
        container->removeFromParent();
        ItemsFixture::TearDown();
    }
    // Splits a slot into the page and cell that the message carries, 20 cells to a page: slot 48
    // becomes page 2, cell 8.
    static netData::stItem at(int64_t id, int location, int slot) {
        return wire(id, kScroll, location, 1, slot / 20, slot % 20);
    }
    void bagOf(int cells, std::vector<netData::stItem> items) {
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, cells);
        list(LOC.BAG, std::move(items));
    }
    // Joins the rows in order, so position n is found at index n - 1.
    static std::vector<int64_t> flat(const CBagPackage& grid) {
        std::vector<int64_t> out;
        for (const auto& row : grid.rows()) out.insert(out.end(), row.begin(), row.end());
        return out;
    }
    void tapPosition(CBagPackage& grid, int position) {
        CBagCell* cell = grid.cellOf(position);
        // Stops only this helper; the calling test goes on after a missing cell.
        ASSERT_NE(cell, nullptr) << position;
        engine::input().tap(cell->convertToWorldSpace({41, 41}));
    }
    int sentCount(int cmd) const {
        int n = 0;
        for (int c : socket.commands()) n += c == cmd;
        return n;
    }
    engine::Ref<engine::Layout> container;
};

TEST_F(BagPackageTest, WarehousePositionsLockPastTheOpenCountAndKeepGapsOnRequest) {
    // Slot 48 lies past the 30 open cells on purpose. With positions kept, item 2 stands at 4 + 1
    // = 5 and item 1 at 48 + 1 = 49, where it shows in place of the lock. Without them the items
    // are packed by slot, so item 2 comes first and item 1 second.
    list(LOC.WAREHOUSE, {at(1, LOC.WAREHOUSE, 48), at(2, LOC.WAREHOUSE, 4)}, 30);
    for (const bool canUsePos : {true, false}) {
        CBagPackage grid;
        grid.setCanUsePos(canUsePos);
        grid.init(container.get(), Item_GetItemFormBag(LOC.WAREHOUSE), nullptr, true, std::nullopt,
                  4, g_PackageType.Storage);
        const std::vector<int64_t> positions = flat(grid);
        ASSERT_EQ(positions.size(), 100u);
        // 100 positions at four to a row make 25 rows.
        EXPECT_EQ(grid.rows().size(), 25u);
        for (int i = 1; i <= 100; ++i) {
            int64_t expected = i > 30 ? kGridLocked : kGridEmpty;
            if (canUsePos && i == 5) expected = 2;
            if (canUsePos && i == 49) expected = 1;
            if (!canUsePos && i == 1) expected = 2;
            if (!canUsePos && i == 2) expected = 1;
            EXPECT_EQ(positions[static_cast<size_t>(i - 1)], expected) << canUsePos << " " << i;
        }
        grid.customListView.release();
    }
}

TEST_F(BagPackageTest, PagesAndCellsAtTheEndsOfTheServersNumbersLandOnNoPosition) {
    constexpr int kMax = std::numeric_limits<int32_t>::max(),
                  kMin = std::numeric_limits<int32_t>::min();
    list(LOC.WAREHOUSE,
         {at(1, LOC.WAREHOUSE, 4), wire(2, kScroll, LOC.WAREHOUSE, 1, kMax, kMax),
          wire(3, kScroll, LOC.WAREHOUSE, 1, kMin, kMin),
          wire(4, kScroll, LOC.WAREHOUSE, 1, kMax, kMin)},
         30);
    // The slot is page times 20 plus cell, held at the ends of int instead of wrapping round. For
    // item 4 the page decides: 2147483647 * 20 - 2147483648 is still far above the largest int, so
    // it ends at the maximum in spite of its negative cell.
    EXPECT_EQ(Item_GetItem(2, true)->slot(), std::numeric_limits<int>::max());
    EXPECT_EQ(Item_GetItem(3, true)->slot(), std::numeric_limits<int>::min());
    EXPECT_EQ(Item_GetItem(4, true)->slot(), std::numeric_limits<int>::max());
    CBagPackage grid;
    grid.setCanUsePos(true);
    grid.init(container.get(), Item_GetItemFormBag(LOC.WAREHOUSE), nullptr, true, std::nullopt, 4,
              g_PackageType.Storage);
    const std::vector<int64_t> positions = flat(grid);
    ASSERT_EQ(positions.size(), 100u);
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(positions[static_cast<size_t>(i - 1)], i == 5   ? 1
                                                         : i > 30 ? kGridLocked
                                                                  : kGridEmpty)
            << i;
    grid.customListView.release();
}

TEST_F(BagPackageTest, RowsFollowTheBagSizeRefillInPlaceAndRebuildOnASizeChange) {
    CBagPackage empty;
    empty.init(container.get(), {});
    EXPECT_TRUE(empty.rows().empty()) << "no size yet, no positions";
    empty.customListView.release();

    bagOf(12, {at(1, LOC.BAG, 0), at(2, LOC.BAG, 7)});
    CBagPackage grid;
    grid.init(container.get(), Item_GetAllItems());
    ASSERT_EQ(grid.rows().size(), 3u);
    // Twelve cells at five to a row leave two for the third row; the bag's grid ends there and is
    // not filled up with locked positions.
    EXPECT_EQ(grid.rows()[2].size(), 2u);
    EXPECT_EQ(flat(grid)[1], 2) << "packed in slot order";
    const std::vector<int64_t> positions = flat(grid);
    EXPECT_EQ(std::count(positions.begin(), positions.end(), kGridLocked), 0);
    // The row widgets are kept for comparison by pointer: an equal list later means that the rows
    // were reused, not built again alike.
    const std::vector<engine::Widget*> held = grid.listView()->getItems();
    // An empty position has its cell already, only hidden, which is what lets a refill show an
    // item without a new row.
    EXPECT_FALSE(grid.cellOf(3)->isVisible());

    update(at(3, LOC.BAG, 9));
    grid.updateItemList(Item_GetAllItems(), container.get());
    EXPECT_EQ(grid.listView()->getItems(), held) << "the same rows, refilled";
    EXPECT_TRUE(grid.cellOf(3)->isVisible());

    // 20 cells need 20 / 5 = 4 rows, so the three rows in place no longer fit and the list is
    // built again.
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 20);
    grid.updateItemList(Item_GetAllItems(), container.get());
    EXPECT_EQ(grid.rows().size(), 4u);
    EXPECT_EQ(grid.listView()->getItems().size(), 4u);
}

TEST_F(BagPackageTest, StoreTapsCloserThanTheGuardSendOnce) {
    bagOf(10, {at(1, LOC.BAG, 0)});
    CBagPackage grid;
    grid.setCanUsePos(true);
    grid.init(container.get(), Item_GetAllItems(), nullptr, false, std::nullopt, 4);
    grid.setClickType(true);
    // Together with the click type above, this makes a tap send the item to the warehouse.
    grid.setStorageBagType(true);
    tapPosition(grid, 1);
    // 0.3 s after a sent tap is too soon. The 0.5 s steps further down are long enough, so the
    // counts go 1, 1, 2.
    clock.advance(0.3);
    tapPosition(grid, 1);
    EXPECT_EQ(sentCount(make_cmd(3, 12)), 1);
    clock.advance(0.5);
    tapPosition(grid, 1);
    EXPECT_EQ(sentCount(make_cmd(3, 12)), 2);
    EXPECT_EQ(socket.last<netData::stCretStorageItem>(make_cmd(3, 12)).i64id(), 1);
    // An item without a template row still moves.
    update(wire(2, kNoRow, LOC.BAG, 1, 0, 1));
    grid.updateItemList(Item_GetAllItems());
    clock.advance(0.5);
    tapPosition(grid, 2);
    EXPECT_EQ(socket.last<netData::stCretStorageItem>(make_cmd(3, 12)).i64id(), 2);
}

TEST_F(BagPackageTest, ALongPressOnTheWarehouseSideOpensTheTipAndTheReleaseTakesNothingBack) {
    list(LOC.WAREHOUSE, {at(1, LOC.WAREHOUSE, 0)}, 10);
    CBagPackage grid;
    grid.setCanUsePos(true);
    grid.init(container.get(), Item_GetItemFormBag(LOC.WAREHOUSE), nullptr, false, std::nullopt,
              4, g_PackageType.Storage);
    grid.setClickType(true);
    grid.setStorageType(true);
    const engine::Vec2 p = grid.cellOf(1)->convertToWorldSpace({41, 41});
    engine::input().touchBegan(0, p);
    // The finger stays at one point for 45 / 60 = 0.75 s, long enough to count as a long press.
    frames(45, 1.0f / 60);
    engine::input().touchEnded(0, p);
    ASSERT_NE(getItemInfoViewNode(), nullptr) << "the tip opens";
    auto* shown = dynamic_cast<CBagCell*>(
        FindWidByTag(getItemInfoViewNode(), kTipIconHolder)->getChildByName("sender"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isCanSell) << "with the sale tag";
    EXPECT_TRUE(itemTipButtons().empty());
    CloseUI_ItemInfoView();
    // The release came after the tip had opened, so it must not count as a tap as well, which on
    // this side would take the item out.
    EXPECT_EQ(sentCount(make_cmd(3, 11)), 0);
    // A short tap takes it back.
    clock.advance(1);
    tapPosition(grid, 1);
    EXPECT_EQ(sentCount(make_cmd(3, 11)), 1);
}

TEST_F(BagPackageTest, MultipleSelectionStopsAtItsLimitAndTogglesWithCheckMarks) {
    bagOf(10, {at(1, LOC.BAG, 0), at(2, LOC.BAG, 1), at(3, LOC.BAG, 2)});
    std::vector<CBagPackage::Selection> seen;
    CBagPackage grid;
    // false allows several items and 2 is the limit, which also appears in the text of the message
    // below.
    grid.init(container.get(), Item_GetAllItems(),
              [&](const CBagPackage::Selection& s) { seen.push_back(s); }, false, 2);
    tapPosition(grid, 1);
    tapPosition(grid, 2);
    tapPosition(grid, 3);
    EXPECT_EQ(grid.selectList, (CBagPackage::Selection{1, 2}));
    EXPECT_EQ(shown(), std::vector<int>{380138});
    EXPECT_EQ(shownText(380138), "最多只能选择2个");
    EXPECT_NE(grid.slotOf(1)->getChildByName("check"), nullptr);
    EXPECT_EQ(grid.slotOf(3)->getChildByName("check"), nullptr);
    // A tap on a selected item takes it off even though the selection is full; the limit holds
    // back only new ones.
    tapPosition(grid, 1);
    EXPECT_EQ(grid.selectList, (CBagPackage::Selection{2}));
    EXPECT_EQ(grid.slotOf(1)->getChildByName("check"), nullptr);
    // The count before the tap on an empty position, which has to leave it at 4.
    EXPECT_EQ(seen.size(), 4u);
    // Empty positions take no taps.
    tapPosition(grid, 5);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(BagPackageTest, SingleSelectionKeepsOnlyTheFirstPresetAndTheSelectionSurvivesRefills) {
    bagOf(10, {at(1, LOC.BAG, 0), at(2, LOC.BAG, 1), at(3, LOC.BAG, 2)});
    CBagPackage::Selection last;
    CBagPackage grid;
    grid.init(container.get(), Item_GetAllItems(),
              [&](const CBagPackage::Selection& s) { last = s; }, true);
    // The first id of the list wins, not the lowest position: of 3, 1 and 2 the single selection
    // keeps 3.
    grid.setSelectItem({3, 1, 2});
    EXPECT_EQ(last, CBagPackage::Selection{3});
    EXPECT_NE(grid.slotOf(3)->getChildByName("check"), nullptr);
    remove(3, LOC.BAG);
    grid.updateItemList(Item_GetAllItems());
    // A refill does not clear ids that are gone. Item 3 stays selected although the bag no longer
    // has it, while the check mark follows what the position holds and disappears.
    EXPECT_EQ(grid.selectList, CBagPackage::Selection{3});
    EXPECT_EQ(grid.slotOf(3)->getChildByName("check"), nullptr) << "position 3 is empty now";
}

TEST_F(BagPackageTest, ALockedPositionAsksBeforeBuyingCells) {
    // Two open cells make position 3 the first locked one, and position 2 the last without a lock.
    list(LOC.WAREHOUSE, {}, 2);
    std::string asked;
    std::function<void()> confirm;
    // Keeps the question and the answer function instead of showing a dialog, so the test decides
    // when the purchase is confirmed.
    setBuyCellsConfirm([&](const std::string& text, std::function<void()> yes) {
        asked = text;
        confirm = std::move(yes);
    });
    CBagPackage grid;
    grid.setCanUsePos(true);
    grid.init(container.get(), {}, nullptr, false, std::nullopt, 4, g_PackageType.Storage);
    engine::Node* lock = grid.slotOf(3)->getChildByName("clock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(grid.slotOf(2)->getChildByName("clock"), nullptr);
    engine::input().tap(lock->convertToWorldSpace({10, 10}));
    EXPECT_EQ(asked, kBuyCellsText);
    EXPECT_EQ(sentCount(make_cmd(3, 36)), 0) << "nothing before the confirmation";
    ASSERT_TRUE(confirm);
    confirm();
    EXPECT_EQ(sentCount(make_cmd(3, 36)), 1);
}

TEST_F(BagPackageTest, ConsignmentAndTipModes) {
    bagOf(10, {at(1, LOC.BAG, 0)});
    CBagPackage picker;
    picker.init(container.get(), Item_GetAllItems(), nullptr, true);
    // In this mode the tap sends a command and opens no tip, although the grid is otherwise an
    // ordinary single selection.
    picker.setJiShouType(true);
    tapPosition(picker, 1);
    EXPECT_EQ(sentCount(make_cmd(11, 12)), 1);
    EXPECT_EQ(log.count("item tip"), 0);
    picker.customListView.release();

    CBagPackage gems;
    gems.init(container.get(), Item_GetAllItems(), nullptr, true);
    gems.setClickType(false);
    tapPosition(gems, 1);
    EXPECT_EQ(log.count("item tip: 1 (item)"), 1);
    // Turns the tip off for the next tap; the count in the log therefore stays at 1.
    gems.setUseDefFun(false);
    tapPosition(gems, 1);
    EXPECT_EQ(log.count("item tip: 1 (item)"), 1);
}

TEST_F(BagPackageTest, OlderListItemLaysOutItsIcons) {
    BagBoxItemFunctions box = ListView_BagBox_Item();
    // Three items at two to a row fill two rows, so rows 1 and 2 can be created and row 3 gives
    // nothing.
    box.setData({kScroll, kSmallPotion, kHelmet}, 0, 2, 6);
    engine::Ref<engine::Widget> first = box.create(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(BagBox_Item_exists(1));
    engine::Ref<engine::Widget> second = box.create(2);
    ASSERT_TRUE(second);
    EXPECT_FALSE(box.create(3));
    int copies = 0;
    for (engine::Node* child : first->getChildren()) {
        if (dynamic_cast<CBagCell*>(child)) {
            EXPECT_EQ(child->getPosition(), engine::Vec2(40, 40));
        } else if (child->getPosition() == engine::Vec2(88, 0)) {
            ++copies;
        }
    }
    EXPECT_EQ(copies, 1);
    box.close();
    // Closing forgets the row even though first still holds the widget itself.
    EXPECT_FALSE(BagBox_Item_exists(1));
}

}  // namespace
}  // namespace client
