// The mall's stock record: the stock and hot lists in either order, the single-goods update,
// the hot-list refresh result, and the shared trade result for purchases and sales.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "about_trade.pb.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/instances/InstanceCalls.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/ShopSale.h"

using namespace client;

namespace {

// The helpers build server messages and feed them through the socket, so each test runs the
// registered handlers and then reads the result from ShopInfoManager. A few frames of screen work
// matter only for the trade result.
class ShopStockTest : public shoptest::ShopFixture {
protected:
    ShopStockTest() : ShopFixture({"fuben_trips.json"}) {}
    void SetUp() override {
        ShopFixture::SetUp();
        // The order matters: the modules are defined, the shop manager is loaded, and only then is
        // its registrar looked up and run. A message fed before that would find no shop handler.
        defineClientModules();
        ASSERT_TRUE(require("src/Main/ShopManager"));
        findRegistrar("ShopInfoManager.shopMsgRegister")();
        for (int id : {180000, 180003, 8005, 8002, kSaleDoneMsg}) keep(id);
        // The hook stands in for a screen refresh and counts purchases. It captures this fixture,
        // so TearDown() has to clear it.
        shopPurchaseHooks().petDetail = [this] { ++purchases; };
    }
    void TearDown() override {
        shopPurchaseHooks() = {};
        ShopFixture::TearDown();
    }
    void stock(std::vector<Mall_StockData> rows) {
        netData::stMallGetAllItemRet m;
        for (const Mall_StockData& g : rows) {
            netData::stClientMallItem* item = m.add_mallitems();
            item->set_ngoodsid(static_cast<int>(g.nGoodsID));
            item->set_nstock(static_cast<int>(g.nStock));
            item->set_btservnum(static_cast<int>(g.btServNum));
        }
        socket.feed(make_cmd(4, 60), m);
    }
    // Grid indexes are numbered from 1 in the order given, so the second goods gets index 2.
    void hot(std::vector<int> goods, int times) {
        netData::stHotMallItemRet m;
        int slot = 0;
        for (int g : goods) {
            netData::stHotMallItem* item = m.add_nhotitem();
            item->set_ngoodsid(g);
            item->set_ngridindex(++slot);
        }
        m.set_nfreshtimes(times);
        socket.feed(make_cmd(4, 64), m);
    }
    void one(int goods, int left, int server) {
        netData::stFreshSigleGoods m;
        m.mutable_umallitem()->set_ngoodsid(goods);
        m.mutable_umallitem()->set_nstock(left);
        m.mutable_umallitem()->set_btservnum(server);
        socket.feed(make_cmd(4, 101), m);
    }
    // In these tests action 1 is a purchase and action 2 a sale; code 0 means success, and the
    // money is used by the sale message.
    void trade(int action, int code, int money = 0) {
        netData::stToNpcCancel m;
        m.set_btactiontype(action);
        m.set_btcanceltype(code);
        m.set_soldmoney(money);
        socket.feed(make_cmd(4, 41), m);
        frames(1);
    }
    // An empty result means that no stock is known for the row, which differs from a known stock
    // of 0. The position must lie inside the hot list.
    static std::optional<int64_t> hotStock(size_t i) { return ShopInfoManager.getShopSpeicalItemList()[i].nStock; }
    int purchases = 0;
};

TEST_F(ShopStockTest, TheHotRowsTakeTheStockWhicheverListComesFirst) {
    hot({970001, 970002, 979998}, 2);
    EXPECT_FALSE(hotStock(0)) << "no stock held yet";
    stock({{970001, 3, 20}, {970002, 0, -1}});
    EXPECT_EQ(hotStock(0), 3);
    EXPECT_EQ(ShopInfoManager.getShopSpeicalItemList()[1].btServNum, -1);
    EXPECT_FALSE(hotStock(2)) << "a goods the stock lacks stays without";
    EXPECT_EQ(ShopInfoManager.getShopSpeicalFreshTimes(), 2);
    hot({970002, 970001}, 3);
    // 970002 now comes first and takes the 0 from the stock list fed earlier; no new stock message
    // is needed.
    EXPECT_EQ(hotStock(0), 0) << "a later hot list takes the stock already held";
    EXPECT_EQ(ShopInfoManager.getShopSpeicalItemList()[1].nGridIndex, 2);
    // An empty hot list removes the rows but still delivers its refresh count.
    hot({}, 4);
    EXPECT_TRUE(ShopInfoManager.getShopSpeicalItemList().empty());
    EXPECT_EQ(ShopInfoManager.getShopSpeicalFreshTimes(), 4);
}

TEST_F(ShopStockTest, OneGoodsReplacesItsStockRowAndIndependentlyItsHotRow) {
    stock({{970001, 3, 20}, {970002, 4, 0}});
    hot({970003, 970001}, 0);
    // 970001 is in both lists, so both rows change: stock row 0 and hot row 1 go from 3 to 2.
    one(970001, 2, 19);
    ASSERT_EQ(ShopInfoManager.getShopItemList().size(), 2u);
    EXPECT_EQ(ShopInfoManager.getShopItemList()[0].nStock, 2);
    EXPECT_EQ(ShopInfoManager.getShopItemList()[0].btServNum, 19);
    EXPECT_EQ(hotStock(1), 2);
    one(970003, 5, 6);
    EXPECT_EQ(ShopInfoManager.getShopItemList().size(), 2u) << "a goods the stock lacks is not added";
    EXPECT_EQ(hotStock(0), 5) << "but its hot row takes the values";
}

TEST_F(ShopStockTest, AGoodsListedTwiceHasItsFirstRowReplacedAndItsLastRowShownEvenAfterANewList) {
    // 970001 stands in rows 0 and 2. The hot row takes 7 from row 2, while the single update
    // writes 1 to row 0 and leaves the 7 alone.
    stock({{970001, 3, 20}, {970002, 4, 0}, {970001, 7, 21}});
    hot({970001}, 0);
    EXPECT_EQ(hotStock(0), 7) << "the last row of the goods";
    one(970001, 1, 5);
    EXPECT_EQ(ShopInfoManager.getShopItemList()[0].nStock, 1) << "the first row of the goods";
    EXPECT_EQ(ShopInfoManager.getShopItemList()[2].nStock, 7);
    // 970001 moves from rows 0 and 2 to row 1. A position remembered from the old list would now
    // give the 9 of 970002 or point past the end.
    stock({{970002, 9, 0}, {970001, 6, 2}});
    hot({970001, 970002}, 1);
    EXPECT_EQ(hotStock(0), 6) << "a new list is found in its own places";
    EXPECT_EQ(hotStock(1), 9);
}

TEST_F(ShopStockTest, OneGoodsFindsItsFirstHotRowAfterTheListIsSortedOrReplaced) {
    hot({970003, 970001, 970002, 970001}, 0);
    one(970001, 4, 0);
    EXPECT_EQ(hotStock(1), 4);
    EXPECT_FALSE(hotStock(3)) << "only the goods' first hot row takes the stock";
    // The mall's order puts the goods' rows elsewhere; the reply then finds the new first one.
    ShopInfoManager.sortShopSpeicalItems([](const Mall_HotData& a, const Mall_HotData& b) { return a.nGoodsID > b.nGoodsID; });
    // The descending order is 970003, 970002, 970001, 970001, so 970002 moved from row 2 to row 1
    // and the first 970001 from row 1 to row 2.
    ASSERT_EQ(ShopInfoManager.getShopSpeicalItemList()[1].nGoodsID, 970002);
    one(970002, 8, 0);
    EXPECT_EQ(hotStock(1), 8);
    one(970001, 5, 0);
    EXPECT_EQ(hotStock(2), 5) << "the first 970001 of the sorted list";
    // This also needs the sort to keep equal goods in their earlier order: the row given 4 before
    // the sort must stay ahead of the one without stock.
    EXPECT_FALSE(hotStock(3));
    hot({970002, 970001}, 1);
    one(970001, 6, 0);
    EXPECT_EQ(hotStock(1), 6) << "a new hot list is found in its own places";
}

TEST_F(ShopStockTest, TheRefreshResultShowsItsMessageForEveryCode) {
    // The message id is the base plus the code, and success, code 0, has its own message like the
    // failures.
    for (int code : {0, 3}) {
        netData::stAskFreshHotItemRet m;
        m.set_thecode(code);
        socket.feed(make_cmd(4, 66), m);
        EXPECT_TRUE(showed(kHotRefreshResultBase + code)) << code;
    }
    g_freshShopSpeical();
    ASSERT_EQ(socket.count(make_cmd(4, 61)), 1);
    EXPECT_TRUE(socket.sent().back().body.empty()) << "4-61 has no body";
}

TEST_F(ShopStockTest, TheTradeResultFollowsItsTable) {
    trade(1, 0);
    EXPECT_EQ(purchases, 1) << "a purchase refreshes the screens of what was bought";
    EXPECT_TRUE(sysMsgRecentList().empty()) << "and shows no message";
    trade(1, kTradeResultNothing);
    EXPECT_TRUE(sysMsgRecentList().empty());
    trade(1, kTradeResultLingShi);
    EXPECT_TRUE(GetVisibleUI_FuBen_Trips()) << "short of spirit stones: the timed-activities question";
    CloseUI_FuBen_Trips();
    // Other failure codes show a message of their own: code 5 gives 8005 here, and code 2 gives
    // 8002 below, even with action 0.
    trade(1, 5);
    EXPECT_TRUE(showed(8005));
    // A completed sale shows its message with the money received, 1500, in a different colour from
    // the words around it.
    trade(2, 0, 1500);
    EXPECT_EQ(shownText(kSaleDoneMsg),
              "</F1,20,255-255-255-255,noneF/>出售成功，获得</F1,20,22-210-53-255,noneF/>1500"
              "</F1,20,255-255-255-255,noneF/>金币");
    trade(0, 2);
    EXPECT_TRUE(showed(8002));
    // The count is still 1 from the first trade: neither the failed purchases nor the sale ran the
    // purchase hook.
    EXPECT_EQ(purchases, 1);
}

}  // namespace
