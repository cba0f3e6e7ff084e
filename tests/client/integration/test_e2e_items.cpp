// The item store end to end against the items scenario: after entering the world the client
// holds the bag, the body and the warehouse as the server lists them, follows a new item and
// a removal, starts a potion's cooldown from its use result and takes the server's running
// cooldowns, and its warehouse requests come back as item moves and replies; the warehouse
// screen opens on the reply, and its sort and cell purchase round trip.
#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemMsg.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/items/WareHouseMsg.h"
#include "client/items/BagPackage.h"
#include "client/items/WareHouse.h"
#include "client/frame/ScreenBuilder.h"
#include "engine/core/Director.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kPotion = 5000000001;
constexpr int64_t kScrollItem = 5000000003;
constexpr int64_t kFragmentItem = 5000000004;
constexpr int64_t kNewPotion = 5000000005;
constexpr int64_t kStored = 5000000020;

class ItemsEndToEndTest : public e2e::ClientPeerTest {
protected:
    template <class T>
    T lastRequest(uint16_t command) {
        EXPECT_FALSE(peer_->messages(command).empty());
        return lastBody<T>(command);
    }
    static int locationOf(int64_t id) {
        const Item_Data* item = Item_GetItem(id, true, true);
        return item ? item->btLocation : 0;
    }
};

TEST_F(ItemsEndToEndTest, TheStoreFollowsTheServerAndTheRequestsComeBack) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("items.json"));

    // The lists after entry.
    ASSERT_TRUE(until([] { return Item_GetItem(kStored, true, true) != nullptr; }));
    EXPECT_EQ(PackageInfo.getPackageTotalNum(g_PackageType.Bag), 60);
    EXPECT_EQ(PackageInfo.getPackageTotalNum(g_PackageType.Storage), kWarehouseCells);
    EXPECT_EQ(PackageInfo.getStorageGridOpenNum(), 40);
    EXPECT_EQ(PackageInfo.getSortCD(), 30);
    EXPECT_EQ(PackageInfo.roleBagGridNum(), 4);
    EXPECT_EQ(Item_GetEquips(LOC.EQUIP).size(), 2u);
    EXPECT_EQ(Item_GetItemNumByModelID(908001), 12);
    ASSERT_NE(Item_GetItem(5000000010), nullptr);
    EXPECT_EQ(Item_GetItem(5000000010)->intenLev, 3);
    EXPECT_TRUE(Item_GetItem(5000000010)->E_Attribute);

    // During play: one new item, one removal.
    ASSERT_TRUE(until([] { return Item_GetItem(kNewPotion, true, true) != nullptr; }));
    ASSERT_TRUE(until([] { return Item_GetItem(kFragmentItem, true, true) == nullptr; }));
    EXPECT_EQ(PackageInfo.roleBagGridNum(), 4);

    // A use: its cooldown from the template, then the server's list.
    sendMsg_UseItem(kPotion);
    ASSERT_TRUE(peerGot(cmd(2, 108)));
    EXPECT_EQ(lastRequest<netData::stCretGetUseItem>(cmd(2, 108)).i64id(), kPotion);
    ASSERT_TRUE(until([] { return g_item_cd.count(908004) != 0; }));
    ASSERT_TRUE(g_item_cd.count(908001));
    EXPECT_EQ(g_item_cd_max.at(908001), 10);
    EXPECT_TRUE(itemIsCoolingDown(908001, TimeManager.GetServerTimeSeconds()));
    EXPECT_EQ(g_item_cd.at(908004), 1700000260);
    EXPECT_TRUE(g_item_cd.count(908002)) << "the other potion of its group";

    // The warehouse: open, store, take back.
    g_senderMsgOpenWareHouse(0);
    ASSERT_TRUE(peerGot(cmd(3, 18)));
    ASSERT_TRUE(until([this] { return log.count("warehouse open: code 0") == 1; }));
    g_sendMsgItemMoveToWH(kScrollItem);
    ASSERT_TRUE(until([] { return locationOf(kScrollItem) == LOC.WAREHOUSE; }));
    EXPECT_EQ(lastRequest<netData::stCretStorageItem>(cmd(3, 12)).i64id(), kScrollItem);
    ASSERT_TRUE(until([this] { return log.count("warehouse store: code 0") == 1; }));
    EXPECT_EQ(Item_GetItem(kScrollItem), nullptr) << "no longer in the bag's reach";
    g_sendMsgItemMoveToBag(kScrollItem);
    ASSERT_TRUE(until([] { return locationOf(kScrollItem) == LOC.BAG; }));
    EXPECT_EQ(lastRequest<netData::stCretGetBackItem>(cmd(3, 11)).i64id(), kScrollItem);
    ASSERT_TRUE(until([this] { return log.count("warehouse take back: code 0") == 1; }));

    // The screen the open reply showed: the sort and the purchase of cells round trip.
    ASSERT_TRUE(GetVisibleUI_WareHouse().has_value());
    CBagPackage* store = wareHouseStoreGrid();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->rows()[0][0], kStored);
    EXPECT_EQ(store->rows()[10][0], kGridLocked) << "cell 41 of 40 open";
    tap(FindWidByTagEx(getWareHouseNode(), kWareHouseSort));
    ASSERT_TRUE(peerGot(cmd(3, 6)));
    ASSERT_TRUE(until([store] { return store->rows()[1][1] == kStored; })) << "slot 6 after the sort";
    store->customListView.jump_to_item(11);
    run(0.5);
    ASSERT_NE(store->slotOf(41), nullptr);
    tap(store->slotOf(41)->getChildByName("clock"));
    engine::Node* confirm = FindWidgetByName(engine::Director::instance().runningScene(), "UI_FuBen_Trips");
    ASSERT_NE(confirm, nullptr) << "the purchase asks first";
    tap(FindWidByTagEx(confirm, 46003));
    ASSERT_TRUE(peerGot(cmd(3, 36)));
    ASSERT_TRUE(until([store] { return store->rows()[10][0] == kGridEmpty; }));
    EXPECT_EQ(store->rows()[12][1], kGridEmpty) << "cell 50 open";
    EXPECT_EQ(store->rows()[12][2], kGridLocked) << "cell 51 not";
}

}  // namespace
