// The spirit-stone shop: the goods list's filter and eight-key order, the balance and time
// texts, the cells' prices, limit and time lines and badges, the buy button's refusals and its
// dialog, the goods state's replies; and the dormant gift popup.
#include <gtest/gtest.h>

#include "about_trade.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityList.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/ShopGoods.h"
#include "client/treasure/TreasureFixture.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/treasure/TreasureTabs.h"

namespace {

using namespace client;
using namespace testsupport;

// The sample goods of res/config/mydb_ShopMall_tbl.json: 970001 a discounted gold treasure
// for spirit stones, 970002 essence for yuanbao, 970003 time-limited for bound yuanbao (two
// days, three hours and ten minutes after the fixture's clock), 970004 VIP 3 for gold, 970005
// level 60, 970006 another shop, 970007 off sale, 970008 expired.
class ShopTest : public TreasureTabFixture {
protected:
    // The base fixture comes first, then the goods table and the shop manager, then the registrar,
    // because goods() feeds a reply that needs its handler in place. A failed ASSERT in SetUp
    // makes gtest skip the test body.
    void SetUp() override {
        TreasureTabFixture::SetUp();
        ASSERT_TRUE(require("src/config/mydb_ShopMall_tbl"));
        ASSERT_TRUE(require("src/Main/ShopManager"));
        findRegistrar("ShopInfoManager.shopMsgRegister")();
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
        role().LingShi = 12345;
        // Each row is goods id, stock and btServNum. The last is what the cells show as the left
        // number of their limit, so 20 gives (20/100) and 0 means sold out; -1 stands for no
        // limit. 979999 is not among the sample goods and must not turn up in the list.
        goods({{970001, 3, 20}, {970002, 4, 0}, {970003, -1, -1}, {970004, -1, -1}, {970005, -1, -1},
               {970006, -1, -1}, {970007, -1, -1}, {970008, -1, -1}, {979999, -1, -1}});
    }
    void goods(std::vector<Mall_StockData> rows) {
        netData::stMallGetAllItemRet m;
        for (const Mall_StockData& g : rows) {
            netData::stClientMallItem* item = m.add_mallitems();
            item->set_ngoodsid(static_cast<int>(g.nGoodsID));
            item->set_nstock(static_cast<int>(g.nStock));
            item->set_btservnum(static_cast<int>(g.btServNum));
        }
        socket.feed(make_cmd(4, 60), m);
    }
    // Cells are found by name, which is the goods id as text. Gives null when no tab is open or
    // the goods have no cell, so check it before use.
    CWXShopCell* cell(int64_t goodsId) {
        return tab() ? dynamic_cast<CWXShopCell*>(findNamed(tab(), std::to_string(goodsId))) : nullptr;
    }
    // Searches depth first. A node with the right name that is no CWXShopCell is not returned, but
    // its children are still searched, so the caller's cast always succeeds on a result.
    static engine::Node* findNamed(engine::Node* root, const std::string& name) {
        for (const auto& child : root->getChildren()) {
            if (child->getName() == name && dynamic_cast<CWXShopCell*>(child.get())) return child.get();
            if (engine::Node* found = findNamed(child.get(), name)) return found;
        }
        return nullptr;
    }
    // The frames let the list build its rows before any cell is looked up. A failed ASSERT in here
    // leaves only this helper, and the calling test goes on.
    void openShop() {
        PushUI(UI_WuXingMain(6));
        ASSERT_NE(tab(), nullptr);
        frames(5);
    }
};

// Left out are the other shop's goods, those off sale, the unknown id and, below level 60, the
// water treasure. The expired 970008 stays in, so that its cell can say so.
TEST_F(ShopTest, TheListKeepsTheListedGoodsOfShopFiveInTheMallsOrder) {
    // Type 1 by quality (the sword 3, the essence 2, the gold treasure 1), then types 2 and 3.
    EXPECT_EQ(wuXingShopGoods(), (std::vector<int64_t>{970004, 970002, 970001, 970003, 970008}));
    // At level 60 the water goods joins, after the sword (same quality, a lower VIP level).
    role().Attribute->Level = 60;
    EXPECT_EQ(wuXingShopGoods(), (std::vector<int64_t>{970004, 970005, 970002, 970001, 970003, 970008}));
}

TEST_F(ShopTest, BalanceAndTimeTextsFollowTheShopsOwnRules) {
    const std::pair<int64_t, const char*> balances[] = {
        {9999, "9999"}, {10000, "1万"}, {99999999, "9999万"}, {123456789, "1亿"}};
    // Amounts are cut, not rounded: 99999999 is 9999.9999 units of 万 and shows 9999, and 123456789
    // shows 1亿. The plain number ends at 9999.
    for (const auto& [v, text] : balances) EXPECT_EQ(wuXingShopBalanceText(v), text) << v;
    const std::pair<int64_t, const char*> times[] = {
        {0, ""},           {30, "剩余1分"},        {60, "剩余1分"},          {45 * 60 + 30, "剩余45分"},
        {3600, "剩余60分"}, {5 * 3600, "剩余5小时"}, {3 * 3600 + 300, "剩余3小时5分"},
        {2 * 86400, "剩余2天"}, {2 * 86400 + 3 * 3600 + 600, "剩余2天3小时"}};
    // Less than a minute still shows as 1, but 45 and a half minutes are cut to 45. Exactly 3600
    // seconds stays at 60 minutes, so hours start above that. A zero part is dropped, and once
    // days are shown the minutes are too: 2 days, 3 hours and 10 minutes lose the 10.
    for (const auto& [r, text] : times) EXPECT_EQ(wuXingShopTimeLeft(r), text) << r;
}

TEST_F(ShopTest, CellsShowPricesLimitsTimeAndBadgesAndAnOddLastRowHidesItsSecondCell) {
    openShop();
    EXPECT_EQ(text(kShopMoney), "1万");
    CWXShopCell* treasure = cell(970001);
    ASSERT_NE(treasure, nullptr);
    // Only discounted goods show the old price with a line through it; the essence below hides it.
    EXPECT_TRUE(treasure->lbl_oldPrice->isVisible());
    EXPECT_TRUE(treasure->img_line->isVisible());
    EXPECT_EQ(textOf(treasure->lbl_oldPrice), "500");
    EXPECT_EQ(textOf(treasure->lbl_nowPrice), "300");
    EXPECT_EQ(textOf(treasure->lbl_info1), "100个(20/100)");
    EXPECT_TRUE(treasure->img_new->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(treasure->img_new)->getFile(), kShopStockBadge);

    CWXShopCell* essence = cell(970002);
    ASSERT_NE(essence, nullptr);
    EXPECT_FALSE(essence->lbl_oldPrice->isVisible());
    EXPECT_EQ(textOf(essence->lbl_info1), "50个(0/50)");

    CWXShopCell* timed = cell(970003);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(textOf(timed->lbl_info2), "剩余2天3小时");
    // Its btServNum is -1, so there is no limit line, and the badge is the one for time instead of
    // stock. Goods with neither a limit nor a time, such as 970004, get no badge.
    EXPECT_FALSE(timed->lbl_info1->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(timed->img_new)->getFile(), kShopTimeBadge);
    EXPECT_EQ(textOf(cell(970008)->lbl_info2), "已过期");
    EXPECT_FALSE(cell(970004)->img_new->isVisible());

    // Five goods: the third row's second cell stays hidden.
    engine::Node* lastRow = cell(970008)->getParent();
    EXPECT_FALSE(lastRow->getChildByTag(2)->isVisible());
}

TEST_F(ShopTest, TheBalanceRedrawsOnlyOnChangeAndTheGoodsStateRepliesRefreshTheTab) {
    openShop();
    EXPECT_EQ(wuXingShopDrawnBalance(), 12345);
    // Changing the role alone draws nothing; the update call compares the balance with the one
    // last drawn and then stores the new one.
    role().LingShi = 123456789;
    UpdateUI_WuXing_ShopMoney();
    EXPECT_EQ(text(kShopMoney), "1亿");
    EXPECT_EQ(wuXingShopDrawnBalance(), 123456789);

    netData::stFreshSigleGoods one;
    one.mutable_umallitem()->set_ngoodsid(970002);
    one.mutable_umallitem()->set_nstock(4);
    one.mutable_umallitem()->set_btservnum(7);
    socket.feed(make_cmd(4, 101), one);
    runMarkedRedraws();
    // Index 1 because the state list keeps the order in which SetUp sent the goods; it is not the
    // sorted order of the shop's own list.
    EXPECT_EQ(ShopInfoManager.getShopItemList()[1].btServNum, 7);
    frames(1);  // the goods are redrawn at the frame
    EXPECT_EQ(textOf(cell(970002)->lbl_info1), "50个(7/50)");
}

TEST_F(ShopTest, BuyRefusesInTheirOrderAndOtherwiseOpensTheDialogWithItsLimit) {
    openShop();
    auto buy = [&](int64_t goodsId) { tapNode(cell(goodsId)->btn_buy); };
    // One goods for each refusal: expired, nothing left of the limit, and a VIP level the role
    // lacks.
    buy(970008);
    buy(970002);
    buy(970004);
    EXPECT_EQ(shown(), (std::vector<int>{kShopExpiredMsg, kShopSoldOutMsg, kShopVipMsg}));
    // 100 is below the price of 300. Too few spirit stones do not end in a plain message but in an
    // offer to go to the timed activities, which is accepted here.
    role().LingShi = 100;
    buy(970001);
    ASSERT_TRUE(lastFuBenTrips().has_value());
    EXPECT_EQ(lastFuBenTrips()->text, "灵石不足，是否前往限时活动获取灵石？");
    fuBenTripsPress(true);
    EXPECT_EQ(currentActivityTab(), kActivityTabTimed) << "the timed activities opened over the shop";
    // Closed again so that the next purchase starts from the shop.
    CloseUI_AcitivityInfo();

    role().LingShi = 1000;
    buy(970001);
    ASSERT_TRUE(lastConvenienceBuy().has_value());
    // 300 is the discounted price, not 500. The limit of 3 agrees with both the stock of 3 and
    // what 1000 stones can buy, since 1000 / 300 is 3.
    EXPECT_EQ(*lastConvenienceBuy(), (ConvenienceBuyCall{2, 970001, std::nullopt, 300, 3, 3}));

    // Goods priced in bound yuanbao check that balance and not the spirit stones, of which 1000
    // are still there.
    role().bindyb = 0;
    buy(970003);
    EXPECT_EQ(shown().back(), kShopBindYbMsg);
}

TEST_F(ShopTest, TheGiftPopupShowsItsItemAndItsOtherButtonGoesToRecharge) {
    engine::Node* root = UI_ZBZS();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    // Only one popup may exist, so a second request gives null while the first is open.
    EXPECT_EQ(UI_ZBZS(), nullptr);
    EXPECT_FALSE(FindWidByTagEx(root, kZBZSIcon)->getChildren().empty());
    // The button must also close the popup on its way to recharge.
    tapWidget(root, kZBZSPay);
    EXPECT_FALSE(GetVisibleUI_ZBZS().has_value());
}

}  // namespace
