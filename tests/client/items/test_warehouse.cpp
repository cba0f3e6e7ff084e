/*
 * Drives the warehouse screen through a test socket: item lists and server messages go in, and
 * grid rows, counter texts and the requests sent back are read out. Lists are filled first, and
 * message 3-20 with code 0 then brings up the screen over them. Taps only send requests; the grids
 * change when item messages arrive. The last test follows the sort cooldown, whose end time is
 * kept apart from the widgets and so carries on while the screen is closed.
 */
#include <gtest/gtest.h>

#include "client/items/BagCell.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/items/WareHouse.h"
#include "client/items/BagScreensFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

using namespace testsupport;

class WareHouseTest : public BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        // The bag total is the number after the slash in the bag counter, and it gives the nine
        // grid rows checked below: 35 slots at four a row leave three in the last.
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 35);
        PackageInfo.setPackageTotalNum(g_PackageType.Storage, kWarehouseCells);
    }
    // Slots count from 0 and go on the wire as two numbers in base 20: slot 6 becomes 0 and 6,
    // slot 23 would become 1 and 3. Grid positions count from 1, so slot 6 is position 7.
    static netData::stItem at(int64_t id, int location, int slot) {
        return wire(id, kScroll, location, 1, slot / 20, slot % 20);
    }
    // The screen opened as the server opens it: 3-20 with code 0.
    engine::Node* open() {
        netData::stQueryOpenStoreRet m;
        m.set_thecode(0);
        socket.feed(make_cmd(3, 20), m);
        return getWareHouseNode();
    }
    // The fatal assertion needs a void function and leaves only this helper, so a test goes on
    // after a null cell. The point is given in the cell's own space and converted, so the tap
    // follows the cell wherever the grid stands.
    static void tap(CBagCell* cell) {
        ASSERT_NE(cell, nullptr);
        engine::input().tap(cell->convertToWorldSpace({41, 41}));
    }
    // Gives null when the node is not a Widget; the callers use the result without a check.
    static engine::Widget* sortButton(engine::Node* root) {
        return dynamic_cast<engine::Widget*>(widget(root, kWareHouseSort));
    }
};

TEST_F(WareHouseTest, OpensOnTheServersYesWithBothSidesAtTheirSlotsAndTheirCounts) {
    std::vector<netData::stItem> stored;
    for (int i = 0; i < 12; ++i) stored.push_back(at(100 + i, LOC.WAREHOUSE, i));
    list(LOC.WAREHOUSE, stored, 30);
    list(LOC.BAG, {at(1, LOC.BAG, 0), at(2, LOC.BAG, 6)});
    // Item lists alone do not open the screen.
    EXPECT_EQ(GetVisibleUI_WareHouse(), std::nullopt);

    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GetVisibleUI_WareHouse(), std::optional<bool>(true));
    EXPECT_EQ(UI_WareHouse(), nullptr) << "an open screen is not built again";
    EXPECT_EQ(textOf(widget(root, kWareHouseStoreCount)), "12/30");
    EXPECT_EQ(textOf(widget(root, kWareHouseBagCount)), "2/35");

    CBagPackage* bag = wareHouseBagGrid();
    CBagPackage* store = wareHouseStoreGrid();
    ASSERT_TRUE(bag && store);
    ASSERT_EQ(bag->rows().size(), 9u) << "35 slots, four a row";
    EXPECT_EQ(bag->rows()[0], (CBagPackage::Row{1, kGridEmpty, kGridEmpty, kGridEmpty}));
    EXPECT_EQ(bag->rows()[1], (CBagPackage::Row{kGridEmpty, kGridEmpty, 2, kGridEmpty}))
        << "slot 7 shows in the seventh cell";
    std::vector<int64_t> positions;
    for (const auto& row : store->rows()) positions.insert(positions.end(), row.begin(), row.end());
    ASSERT_EQ(positions.size(), 100u);
    for (int p = 1; p <= 100; ++p) {
        // Position 1 holds id 100 and position 12 holds id 111. Positions 13 to 30 are open but
        // empty, and 31 to 100 lie beyond the 30 given with the list.
        const int64_t expected = p <= 12 ? 99 + p : p <= 30 ? kGridEmpty : kGridLocked;
        EXPECT_EQ(positions[static_cast<size_t>(p - 1)], expected) << p;
    }

}

TEST_F(WareHouseTest, MovesGoToTheServerAndTheScreenFollowsTheItemMessages) {
    list(LOC.WAREHOUSE, {at(100, LOC.WAREHOUSE, 0)}, 30);
    list(LOC.BAG, {at(1, LOC.BAG, 0)});
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    tap(wareHouseBagGrid()->cellOf(1));
    EXPECT_EQ(socket.last<netData::stCretStorageItem>(make_cmd(3, 12)).i64id(), 1);
    EXPECT_EQ(textOf(widget(root, kWareHouseStoreCount)), "1/30") << "nothing moves before the server";

    // The server moves it: the item leaves the bag (3-1) and arrives in the warehouse (3-2).
    remove(1, LOC.BAG);
    update(at(1, LOC.WAREHOUSE, 1));
    frames(1);
    EXPECT_EQ(textOf(widget(root, kWareHouseStoreCount)), "2/30");
    EXPECT_EQ(textOf(widget(root, kWareHouseBagCount)), "0/35");
    EXPECT_EQ(wareHouseBagGrid()->rows()[0][0], kGridEmpty);
    EXPECT_EQ(wareHouseStoreGrid()->rows()[0][1], 1);

    clock.advance(1);
    // cellOf takes a position, not an item id: the grid now holds item 100 at position 1 and item
    // 1 at position 2, and the request names 100.
    tap(wareHouseStoreGrid()->cellOf(1));
    EXPECT_EQ(socket.last<netData::stCretGetBackItem>(make_cmd(3, 11)).i64id(), 100);

    // A refusal shows its message and leaves the screen as it is.
    netData::stCretGetBackItem refused;
    refused.set_thecode(1);
    socket.feed(make_cmd(3, 11), refused);
    EXPECT_EQ(shown(), std::vector<int>{143001});
    EXPECT_EQ(wareHouseStoreGrid()->rows()[0][0], 100);

    tapWidget(root, kWareHouseClose);
    EXPECT_EQ(GetVisibleUI_WareHouse(), std::nullopt);
    // The grid is gone once the screen closes, so it has to be fetched again after each opening.
    EXPECT_EQ(wareHouseBagGrid(), nullptr);
    update(at(2, LOC.BAG, 3));  // a refresh of the closed screen does nothing
    ASSERT_NE(open(), nullptr) << "the next 3-20 opens it again";
    // The item came while the screen was closed; the new screen shows it because it is built from
    // the stored items.
    EXPECT_EQ(wareHouseBagGrid()->rows()[0][3], 2);
}

TEST_F(WareHouseTest, TheSortCooldownOutlivesTheScreenAndIsNotTheBagWindows) {
    list(LOC.WAREHOUSE, {}, 30);
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(widget(root, kWareHouseSortCountdown)->isVisible()) << "ready at first";
    tapWidget(root, kWareHouseSort);
    ASSERT_FALSE(socket.sent().empty());
    EXPECT_EQ(socket.sent().back().cmd, make_cmd(3, 6));
    EXPECT_TRUE(socket.sent().back().body.empty());
    // The cooldown is kept as an end time, not as a count, so the seconds left follow from the
    // clock: 30 - 2 = 28 in the next step.
    EXPECT_EQ(wareHouseSortCooldownEnd(), kNow + 30);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kWareHouseSortKey));
    EXPECT_FALSE(TimeManager.hasSchedulerFunction("countSortCD")) << "the bag's cooldown is apart";
    EXPECT_FALSE(sortButton(root)->isEnabled());

    seconds(2);
    EXPECT_EQ(textOf(widget(root, kWareHouseSortCountdown)), "28");
    tapWidget(root, kWareHouseClose);
    seconds(8);
    root = open();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(textOf(widget(root, kWareHouseSortCountdown)), "20") << "10 s after the sort";
    EXPECT_FALSE(widget(root, kWareHouseSortReady)->isVisible());
    EXPECT_FALSE(sortButton(root)->isEnabled());
    // The count is taken after reopening, so only the tap on the disabled button could change it.
    const size_t sent = socket.sent().size();
    tapWidget(root, kWareHouseSort);
    EXPECT_EQ(socket.sent().size(), sent) << "a disabled button sends nothing";

    // The 2, 8 and 20 seconds add up to the full 30. At the end the scheduler entry is removed and
    // the end time goes back to 0.
    seconds(20);
    EXPECT_TRUE(sortButton(root)->isEnabled());
    EXPECT_TRUE(widget(root, kWareHouseSortReady)->isVisible());
    EXPECT_FALSE(widget(root, kWareHouseSortCountdown)->isVisible());
    EXPECT_FALSE(TimeManager.hasSchedulerFunction(kWareHouseSortKey));
    EXPECT_EQ(wareHouseSortCooldownEnd(), 0);
}

}  // namespace
}  // namespace client
