// The mall: the tab lists' filter and eight-key order with the hot list sorted in place, the
// texts (time left, discount, stock line, short numbers), the cells on each tab, the purchase
// checks and the buy dialog's largest count, the hot-list refresh, the opening, reopening and
// closing with the full-screen count and the server clock's function, the tab looks and
// switches, and the minute refresh of the Special tab.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShopFixture.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/MallScreen.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopScreens.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The server time every test starts from. Time-left texts are measured from it, so the sample
// goods' end times must fit this value.
constexpr int64_t kClock = 1000000;

// The sample goods of res/config/mydb_ShopMall_tbl.json (980101 to 980402, 980901 of shop type
// 7) with the spirit-stone goods 970001 to 970008 and 970006 of the Normal tab.
class MallTest : public shoptest::ShopFixture {
protected:
    MallTest() : ShopFixture({"mall.json", "convenience_buy.json", "daohu_tips.json", "fuben_trips.json"}) {}
    void SetUp() override {
        // The base fixture is set up first; the tables must be loaded before the lists are filled,
        // and the clock set before a cell computes its time left.
        ShopFixture::SetUp();
        loadDataTable(kShopMallTable);
        loadDataTable(kFreshHotMallTable);
        loadDataTable("mydb_item_equip_tbl");
        for (int id : {kMallExpiredMsg, kMallSoldOutMsg, kMallVipMsg, kMallBindYbMsg, kMallGoldMsg, 30006,
                       kMallNoRefreshMsg})
            keep(id);
        TimeManager.SynServerTimeSeconds(kClock);
        // Leaves room in the bag, so that just the "bag full" row, which sets the total to 0, is
        // refused for it.
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
        // Level 30 is below what 980205 asks for, which keeps it out of its tab until a test
        // raises the level.
        role()->Attribute->Level = 30;
        role()->yb = role()->bindyb = role()->dwGold = role()->LingShi = 100000;
        // The stock deliberately holds 980901 of another shop type and 989999 without a row, so
        // the tab lists have something to leave out.
        ShopInfoManager.setShopItemList(stock({980101, 980102, 980103, 980104, 980105, 980201, 980202, 980203, 980204,
                                               980205, 980301, 980302, 980303, 980401, 980402, 980901, 970001, 970006,
                                               989999}));
        // The order is deliberately unsorted, to show the mall's own sorting. The second argument
        // is the number of refreshes already used today.
        ShopInfoManager.setShopSpeicalItems({hot(980104), hot(980901), hot(989999), hot(980101)}, 0);
    }
    // Dialogs opened from the mall are closed before the mall, and all of it before the base
    // fixture is torn down. The calls are made whether or not a test left something open.
    void TearDown() override {
        CloseUI_ConvenienceBuy();
        CloseUI_FuBen_Trips();
        CloseUI_DaoHu_BuyTips_NoYb();
        CloseUI_Shop();
        ShopFixture::TearDown();
    }
    // -1 in both counts means that no limit applies to the goods, so neither a stock line nor a
    // sold-out check comes into play.
    static std::vector<Mall_StockData> stock(const std::vector<int64_t>& goods) {
        std::vector<Mall_StockData> out;
        for (int64_t g : goods) out.push_back({g, -1, -1});
        return out;
    }
    static Mall_HotData hot(int64_t goods) { return {goods, 1, {}, {}}; }
    // nStock is what this player may still buy and btServNum what is left on the whole server; -1
    // switches either one off.
    static void setStock(int64_t goods, int64_t nStock, int64_t btServNum) {
        ShopInfoManager.setSingleShopItem({goods, nStock, btServNum});
    }
    // Without a tab, UI_Shop is called with no argument, so its own default is what gets tested.
    // Calling this while the mall is open reopens it on the given tab.
    void open(std::optional<int> tab = std::nullopt) {
        PushUI(tab ? UI_Shop(*tab) : UI_Shop());
        frames(3);
    }
    static std::vector<int64_t> ids(const std::vector<Mall_StockData>& list) {
        std::vector<int64_t> out;
        for (const Mall_StockData& g : list) out.push_back(g.nGoodsID);
        return out;
    }
    // Reads the manager's own list and not the drawn cells, which is how the sorting in place
    // becomes visible.
    static std::vector<int64_t> hotIds() {
        std::vector<int64_t> out;
        for (const Mall_HotData& h : ShopInfoManager.getShopSpeicalItemList()) out.push_back(h.nGoodsID);
        return out;
    }
    // A cell holds either a stock row or a hot-list row; both have nGoodsID, so one generic
    // visitor serves them. The cell must have data, which the callers check first.
    static int64_t goodsOf(const CShopCell* cell) {
        return std::visit([](const auto& r) { return r.nGoodsID; }, *cell->data);
    }
    // The drawn cells' goods in order.
    static std::vector<int64_t> shownGoods() {
        std::vector<int64_t> out;
        for (CShopCell* cell : mallCells())
            if (cell->isVisible() && cell->data) out.push_back(goodsOf(cell));
        return out;
    }
    // Hidden and empty cells are skipped, so goods that are not drawn on the current tab give
    // null. Tests look a cell up again after switching tabs.
    static CShopCell* cell(int64_t goods) {
        for (CShopCell* c : mallCells())
            if (c->isVisible() && c->data && goodsOf(c) == goods) return c;
        return nullptr;
    }
    static engine::Node* part(int tag) { return FindWidByTag(mallRoot(), tag, kMallLayout); }
    // A missing label gives a text that no expectation uses, so it fails the comparison and cannot
    // pass for an empty label.
    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Text*>(node);
        return label ? label->getString() : "<no label>";
    }
    // Hidden, missing and non-image nodes all give an empty string, so comparing with "" asks
    // whether a picture can be seen at all.
    static std::string image(engine::Node* node) {
        auto* view = dynamic_cast<engine::ImageView*>(node);
        return view && view->isVisible() ? view->getFile() : "";
    }
    // The rich text of a label, its pieces joined.
    static std::string rich(engine::Node* node) {
        // The pieces hold plain words, so the colour marks of the source text do not appear in the
        // result.
        std::string out;
        if (engine::Node* box = node ? node->getChildByTag(kRichTextContainerTag) : nullptr)
            for (const auto& piece : box->getChildren())
                if (auto* t = dynamic_cast<engine::Text*>(piece.get())) out += t->getString();
        return out;
    }
};

TEST_F(MallTest, TheTabListsKeepTheListedGoodsOfEachTypeInTheMallOrderAndSortTheHotListInPlace) {
    // Opening on Normal is enough to sort the hot list too, although that list is drawn on
    // Special.
    open(g_shopTab.Normal);
    // Type 1: the equipment by Equipmentquality 4 (966004 is of nQuality 1) with the higher
    // server limit first, the time-limited essence before the plain one, then sort group 2.
    EXPECT_EQ(ids(mallTabList(1)), (std::vector<int64_t>{980101, 980105, 980102, 980104, 980103}));
    // Type 2: off sale (980204) and above the level (980205) are left out.
    EXPECT_EQ(ids(mallTabList(2)), (std::vector<int64_t>{980203, 980202, 970006, 980201}));
    EXPECT_EQ(ids(mallTabList(3)), (std::vector<int64_t>{980301, 980302, 980303}));
    EXPECT_EQ(ids(mallTabList(4)), (std::vector<int64_t>{980402, 980401}));
    EXPECT_EQ(ids(mallTabList(5)), (std::vector<int64_t>{970001}));
    // The hot list is sorted, not filtered: shop type 7 and a goods without a row (last) stay.
    EXPECT_EQ(hotIds(), (std::vector<int64_t>{980101, 980104, 980901, 989999}));
    // The Normal tab draws the goods of type 2, in the very order the list gives.
    EXPECT_EQ(shownGoods(), ids(mallTabList(2)));

    // Raising the level changes nothing until UpdateUI_Shop builds the lists again; then 980205
    // joins, in last place.
    role()->Attribute->Level = 99;
    UpdateUI_Shop();
    EXPECT_EQ(ids(mallTabList(2)), (std::vector<int64_t>{980203, 980202, 970006, 980201, 980205}));
}

TEST_F(MallTest, EachKeyOfTheMallOrderDecidesWhenTheEarlierOnesTie) {
    // The base row has equal prices, so it counts as undiscounted, and each case changes just the
    // key it is about.
    ShopMallRow base;
    base.btType = 1;
    base.nPrimeCost = base.nCurrCost = 100;
    struct Case {
        const char* key;
        ShopMallRow first, second;
        // Quality is not part of the row: mallOrderBefore takes it as a separate argument. Both
        // default to 2, a tie, for the cases about other keys.
        int64_t qualityFirst = 2, qualitySecond = 2;
    };
    // Changes a copy, so base stays the same for the cases that follow.
    auto with = [&base](auto set) {
        ShopMallRow r = base;
        set(r);
        return r;
    };
    // For "dearer first" both prices rise to 300; raising one alone would make a discount and let
    // the earlier key decide. For "undiscounted first" the prime cost of 200 against 100 is
    // exactly such a discount.
    const Case cases[] = {
        {"btType ascending", base, with([](ShopMallRow& r) { r.btType = 2; })},
        {"quality descending", base, base, 3, 2},
        {"VIP descending", with([](ShopMallRow& r) { r.dwVipLvLimit = 2; }), base},
        {"time limit descending", with([](ShopMallRow& r) { r.btTimeLimit = 1; }), base},
        {"end later first", with([](ShopMallRow& r) { r.tEndTime = 9; }), with([](ShopMallRow& r) { r.tEndTime = 8; })},
        {"server limit descending", with([](ShopMallRow& r) { r.btServNumLimt = 5; }), base},
        {"undiscounted first", base, with([](ShopMallRow& r) { r.nPrimeCost = 200; })},
        {"dearer first", with([](ShopMallRow& r) { r.nCurrCost = r.nPrimeCost = 300; }), base},
    };
    for (const Case& c : cases) {
        // Asking both ways round catches a key that is compared in the wrong direction as well as
        // one that is ignored.
        EXPECT_TRUE(mallOrderBefore(c.first, c.qualityFirst, c.second, c.qualitySecond)) << c.key;
        EXPECT_FALSE(mallOrderBefore(c.second, c.qualitySecond, c.first, c.qualityFirst)) << c.key;
    }
    // A row must not come before its equal, as sorting with a strict order demands.
    EXPECT_FALSE(mallOrderBefore(base, 2, base, 2)) << "equal in every key";
}

TEST_F(MallTest, TimeDiscountAndNumberTextsFollowTheirRules) {
    // Anything from 1 second shows at least a minute, and 90 seconds are cut to 1. Minutes last up
    // to and including 3600, hours up to and including 86400; 90000 is one day and 3600 seconds,
    // so a day and an hour. A zero remainder is left out, as with 172800.
    const std::pair<int64_t, const char*> times[] = {
        {0, ""},           {-5, ""},           {1, "剩余1分"},     {60, "剩余1分"},       {90, "剩余1分"},
        {3600, "剩余60分"}, {3601, "剩余1小时"}, {7260, "剩余2小时1分"}, {86400, "剩余24小时"}, {90000, "剩余1天1小时"},
        {172800, "剩余2天"}};
    for (const auto& [r, t] : times) EXPECT_EQ(mallTimeLeft(r), t) << r;
    // The figure is ten times the price over the prime cost, rounded half up: 75 of 100 is 7.5, so
    // 8. At 95 it rounds to 10 and at 4 to 0, and neither counts as a discount. A prime cost of 0
    // or less gives none either, which also avoids the division.
    const std::tuple<int64_t, int64_t, std::optional<int>> discounts[] = {
        {75, 100, 8}, {100, 100, std::nullopt}, {50, 100, 5}, {85, 100, 9}, {94, 100, 9}, {95, 100, std::nullopt},
        {5, 100, 1},  {4, 100, std::nullopt},   {10, 0, std::nullopt}, {10, -5, std::nullopt}};
    for (const auto& [curr, prime, d] : discounts) EXPECT_EQ(mallDiscount(curr, prime), d) << curr << "/" << prime;

    ShopMallRow row;
    // The row's limits supply the total in each line, 100 for the server and 5 for the player; the
    // stock entry supplies what is left.
    row.btServNumLimt = 100;
    row.btPerNumLimt = 5;
    const std::string gold = "</F1,20," + std::string(g_rich_color.PaleGold) + ",noneF/>";
    const std::string green = "</F1,20," + std::string(g_rich_color.Green) + ",noneF/>";
    const std::string red = "</F1,20," + std::string(g_rich_color.Red) + ",noneF/>";
    // With both counts set, 3 and 5 give the server's line and 4 and 2 the player's. A server
    // count of 0 is shown even beside a 3 for the player. The remaining number is red at 0,
    // otherwise green, and two counts of -1 give an empty line.
    const std::tuple<int64_t, int64_t, std::string> lines[] = {
        {3, 5, gold + "100个" + green + "(5/100)"},  // the server-wide count
        {3, -1, gold + "5个" + green + "(3/5)"},
        {4, 2, gold + "5个" + green + "(4/5)"},  // more left for the player than on the server
        {0, -1, gold + "5个" + red + "(0/5)"},
        {3, 0, gold + "100个" + red + "(0/100)"},
        {-1, -1, ""},
    };
    for (const auto& [nStock, servNum, line] : lines)
        EXPECT_EQ(mallStockLine(row, {1, nStock, servNum}), line) << nStock << " " << servNum;
}

TEST_F(MallTest, SpecialCellsShowTheDiscountBadgeTheirPricesAndTheirLines) {
    // The counts and the hot list are set before the opening, because the cells take their texts
    // from them when they are drawn.
    setStock(980101, -1, 5);
    setStock(980104, 4, -1);
    ShopInfoManager.setShopSpeicalItems({hot(980101), hot(980102), hot(980103), hot(980104)}, 0);
    // No tab is passed, to see where the mall goes by itself.
    open();
    EXPECT_EQ(mallTab(), g_shopTab.Special) << "no tab: Special";

    CShopCell* sword = cell(980101);  // 750 of 1000
    ASSERT_TRUE(sword);
    EXPECT_EQ(image(sword->img_badge), "res/UIEditor/zerarurezudare/shop/ssh_05_1.png");
    EXPECT_TRUE(sword->lbl_oldPrice->isVisible() && sword->img_line->isVisible());
    EXPECT_EQ(text(sword->lbl_oldPrice), "1000");
    EXPECT_EQ(text(sword->lbl_nowPrice), "750");
    EXPECT_EQ(image(sword->img_newMoney), "res/UIEditor/zerarurezudare/mission/FB04_05.png");
    EXPECT_EQ(text(sword->lbl_name), "玄铁盔");
    // The same line as mallStockLine builds, read back after layout: 5 left of the server's 100.
    EXPECT_EQ(rich(sword->lbl_info1), "100个(5/100)");
    EXPECT_FALSE(sword->lbl_info2->isVisible());
    EXPECT_EQ(sword->lbl_info1->getPositionY(), sword->lbl_info2->getPositionY()) << "alone, in the second line's place";

    // 90000 seconds from kClock are one day and one hour; the text is exact because the test clock
    // stands still.
    CShopCell* pills = cell(980102);  // five a goods, bound yuanbao, ends in 90000 s
    ASSERT_TRUE(pills);
    EXPECT_EQ(text(pills->lbl_info2), "剩余1天1小时");
    EXPECT_FALSE(pills->lbl_info1->isVisible()) << "no limit applies";
    EXPECT_EQ(pills->icon->num()->getString(), "5");
    EXPECT_TRUE(pills->icon->num()->isVisible());
    EXPECT_EQ(image(pills->img_newMoney), "res/UIEditor/zerarurezudare/mission/FB04_05_2.png");

    CShopCell* potion = cell(980103);  // equal prices, gold
    ASSERT_TRUE(potion);
    EXPECT_EQ(image(potion->img_badge), "") << "no discount, no badge";
    // The old price, its caption and the line through it belong together, so without a discount
    // all three must go while the current price stays.
    EXPECT_FALSE(potion->lbl_oldPrice->isVisible() || potion->lbl_oldCaption->isVisible() || potion->img_line->isVisible());
    EXPECT_TRUE(potion->lbl_nowPrice->isVisible() && potion->lbl_nowCaption->isVisible());
    EXPECT_EQ(image(potion->img_newMoney), "res/UIEditor/zerarurezudare/shop/ssh_07_3_2.png");
    EXPECT_FALSE(potion->icon->num()->isVisible());

    ASSERT_TRUE(cell(980104));
    EXPECT_EQ(image(cell(980104)->img_newMoney), "res/UIEditor/zerarurezudare/shop/ssh_07_3_23.png");
    EXPECT_EQ(rich(cell(980104)->lbl_info1), "10个(4/10)");
}

TEST_F(MallTest, OtherTabsShowTheLimitedAndTimeBadgesTheVipLineAndTheExpiredText) {
    // Gives 980203 a server count, so its badge is the stock one; 980202 keeps -1 in both counts
    // and falls to the time badge.
    setStock(980203, -1, 3);
    open(g_shopTab.Normal);
    ASSERT_TRUE(cell(980203) && cell(980202) && cell(970006));
    EXPECT_EQ(image(cell(980203)->img_badge), kMallStockBadge);
    EXPECT_EQ(image(cell(980202)->img_badge), kMallTimeBadge) << "time-limited without a limit";
    EXPECT_EQ(text(cell(980202)->lbl_info2), "剩余60分");
    EXPECT_EQ(image(cell(970006)->img_badge), "");

    // A tab button's tag is the base plus the tab's number, so this switch takes the player's way
    // and not UI_Shop.
    tap(part(kMallTabBase + g_shopTab.VIP));
    frames(2);
    EXPECT_EQ(mallTab(), g_shopTab.VIP);
    // The cells are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(cell(980302) && cell(980303));
    EXPECT_EQ(text(cell(980302)->lbl_info2), "VIP5");
    EXPECT_TRUE(cell(980302)->img_vip->isVisible());
    EXPECT_FALSE(cell(980303)->lbl_info2->isVisible()) << "no VIP limit, no VIP line";
    EXPECT_FALSE(cell(980303)->img_vip->isVisible());

    tap(part(kMallTabBase + g_shopTab.Bind));
    frames(2);
    ASSERT_TRUE(cell(980402));
    EXPECT_EQ(text(cell(980402)->lbl_info2), "已过期");
}

TEST_F(MallTest, TheBuyButtonChecksWhatTheMallCanCheckAndOpensTheBuyDialogWithTheLargestCount) {
    // Each row sets the stock and one condition, opens its tab and taps the goods' buy button. It
    // then expects either a message and no dialog, or the dialog with the given largest count.
    struct Case {
        const char* what;
        int tab;
        int64_t goods, nStock, servNum;
        std::function<void()> set;
        int msg;  // 0: none
        // Empty means that the buy dialog must not open.
        std::optional<int64_t> largest;
    };
    auto none = [] {};
    // The largest count is the smaller of the limits that apply: 3 for the player and 500 on the
    // server give 3, and a lone 500 is taken although it exceeds the stack. With both at -1 the
    // stack size of 99 is used. The two VIP rows sit on either side of the goods' limit of 5.
    const Case cases[] = {
        {"expired", g_shopTab.Bind, 980402, -1, -1, none, kMallExpiredMsg, std::nullopt},
        {"sold out for the player", g_shopTab.Normal, 980202, 0, -1, none, kMallSoldOutMsg, std::nullopt},
        {"sold out on the server", g_shopTab.Normal, 980203, 5, 0, none, kMallSoldOutMsg, std::nullopt},
        {"VIP below", g_shopTab.VIP, 980302, -1, -1, [this] { role()->VIPLevel = 4; }, kMallVipMsg, std::nullopt},
        {"bound yuanbao short", g_shopTab.Bind, 980401, -1, -1, [this] { role()->bindyb = 4; }, kMallBindYbMsg,
         std::nullopt},
        {"gold short", g_shopTab.Normal, 980201, -1, -1, [this] { role()->dwGold = 499; }, kMallGoldMsg, std::nullopt},
        {"bag full", g_shopTab.Normal, 970006, -1, -1,
         [] { PackageInfo.setPackageTotalNum(g_PackageType.Bag, 0); }, 30006, std::nullopt},
        {"the stack size", g_shopTab.Normal, 970006, -1, -1, none, 0, 99},
        {"the server's count, above the stack", g_shopTab.Normal, 970006, -1, 500, none, 0, 500},
        {"the player's count when smaller", g_shopTab.Normal, 970006, 3, 500, none, 0, 3},
        {"VIP met", g_shopTab.VIP, 980302, -1, -1, [this] { role()->VIPLevel = 5; }, 0, 99},
        {"on Special, a listed goods of type 1", g_shopTab.Special, 980104, 7, -1, none, 0, 7},
    };
    // The last row looks for 980104 on Special, so the hot list must contain it.
    ShopInfoManager.setShopSpeicalItems({hot(980104)}, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last call and the shown messages are recorded globally; without the resets a row
        // could pass on what an earlier one left behind.
        resetConvenienceBuy();
        resetSysMsg();
        setStock(c.goods, c.nStock, c.servNum);
        // The condition is put in place before the mall is opened, so both the drawing and the
        // button's checks see it.
        c.set();
        open(c.tab);
        CShopCell* target = cell(c.goods);
        ASSERT_TRUE(target);
        tap(target->btn_buy);
        frames(1);
        // Rows with 0 make no claim about messages; for them the dialog call is the check.
        if (c.msg) {
            EXPECT_TRUE(showed(c.msg));
        }
        if (c.largest) {
            const std::optional<ConvenienceBuyCall>& call = lastConvenienceBuy();
            ASSERT_TRUE(call);
            const ShopMallRow row = *shopMallRow(c.goods);
            // The name is passed as missing, leaving the dialog to take it from the table, while
            // price, currency and maximum come from the mall.
            EXPECT_EQ(*call, (ConvenienceBuyCall{g_shopType.SHOP, c.goods, std::nullopt, row.nCurrCost, row.btPriceType,
                                                 *c.largest}));
        } else {
            EXPECT_FALSE(lastConvenienceBuy());
        }
        // Just one buy dialog can be open, so this row's must close before the next tap. The lines
        // after it undo whatever the row's condition changed.
        CloseUI_ConvenienceBuy();
        setStock(c.goods, -1, -1);
        role()->VIPLevel = 0;
        role()->yb = role()->bindyb = role()->dwGold = role()->LingShi = 100000;
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
    }
}

TEST_F(MallTest, ShortYuanbaoOpensTheTipShortStonesTheDialogAndAnUnlistedHotOfferDoesNothing) {
    ShopInfoManager.setShopSpeicalItems({hot(980101), hot(980901), hot(980104)}, 0);
    // Ten yuanbao are short of the 750 that 980101 costs, and ten stones are short for 980104.
    role()->yb = 10;
    role()->LingShi = 10;
    open();
    tap(cell(980101)->btn_buy);
    frames(1);
    // The function gives null while its tip is already open, so the null result is the proof that
    // the tap opened it.
    EXPECT_EQ(UI_DaoHu_BuyTips_NoYb(), nullptr) << "the not-enough-yuanbao tip is open";
    EXPECT_FALSE(lastConvenienceBuy());
    CloseUI_DaoHu_BuyTips_NoYb();
    tap(cell(980104)->btn_buy);
    frames(1);
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, findSysMsgRow(kMallLingShiMsg)->CONTENT);
    CloseUI_FuBen_Trips();
    // The record of the last question still holds the earlier one, so the number of questions is
    // compared to show that no new one came.
    const int before = fuBenTripsCount();
    tap(cell(980901)->btn_buy);
    frames(1);
    EXPECT_FALSE(lastConvenienceBuy()) << "shop type 7 is no listed goods of type 1";
    EXPECT_EQ(fuBenTripsCount(), before);
}

TEST_F(MallTest, TheRefreshAsksWithItsCostAndTheRefreshesLeftOrRefusesWithNoneLeft) {
    open();
    // The refresh reads viplvl, while the purchase check for VIP goods reads VIPLevel; they are
    // separate fields of the role.
    role()->viplvl = 4;  // row 5: 20 yuanbao, 4 a day
    // One refresh is used, so 4 - 1 = 3 are left for the question's text.
    ShopInfoManager.setShopSpeicalItems({}, 1);
    tap(part(kMallRefresh));
    frames(1);
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, "/dj刷新商城物品需要消耗20元宝,是否继续?（今日还可以刷新3次）");
    // Nothing may be sent before the player has answered the question.
    EXPECT_EQ(socket.count(make_cmd(4, 61)), 0);
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.count(make_cmd(4, 61)), 1) << "no balance check";

    // All four refreshes of the day are used, so the button shows the message and neither asks nor
    // sends; the count of messages stays at 1.
    ShopInfoManager.setShopSpeicalItems({}, 4);
    const int before = fuBenTripsCount();
    tap(part(kMallRefresh));
    frames(1);
    EXPECT_TRUE(showed(kMallNoRefreshMsg));
    EXPECT_EQ(fuBenTripsCount(), before);
    EXPECT_EQ(socket.count(make_cmd(4, 61)), 1);
}

TEST_F(MallTest, OpeningReopeningAndClosingKeepOneFullScreenAndTheClockFunction) {
    // Server messages can arrive with the mall closed, so both updates have to cope with having no
    // screen.
    UpdateUI_Shop();
    UpdateUI_Shop_Money();
    EXPECT_EQ(mallRoot(), nullptr) << "nothing while closed";
    open();
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kMallSchedulerKey));
    EXPECT_FALSE(part(kMallTabBase + g_shopTab.Stone)->isVisible()) << "no opener asks for the Stone tab";
    EXPECT_EQ(rich(part(kMallHintLabel)), "每日24点自动刷新货物");
    open(g_shopTab.Normal);
    EXPECT_EQ(mallTab(), g_shopTab.Normal) << "reopened on the new tab";
    // Reopening must not count the full screen twice, or the single close below would leave the
    // count at 1.
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_FALSE(part(kMallRefresh)->isVisible() || part(kMallHintLabel)->isVisible() || part(kMallSpecialMark)->isVisible());
    tap(part(kMallClose));
    frames(1);
    EXPECT_EQ(mallRoot(), nullptr);
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_FALSE(TimeManager.hasSchedulerFunction(kMallSchedulerKey));
    // A second close must not count down again; TearDown depends on this too, since it closes the
    // mall after tests that already did.
    CloseUI_Shop();
    EXPECT_EQ(fullScreenCount(), 0) << "closing a closed mall changes nothing";
}

TEST_F(MallTest, TabLooksFollowTheTabAndASwitchLeavesTheCurrencies) {
    // The tab can be opened by number although its button is hidden.
    open(g_shopTab.Stone);
    EXPECT_FALSE(part(kMallRecharge)->isVisible() || part(kMallRechargeSide)->isVisible());
    EXPECT_TRUE(part(kMallStoneMark)->isVisible());
    EXPECT_EQ(shownGoods(), (std::vector<int64_t>{970001}));
    open(g_shopTab.Special);
    EXPECT_TRUE(part(kMallRecharge)->isVisible() && part(kMallRechargeSide)->isVisible());
    EXPECT_FALSE(part(kMallStoneMark)->isVisible());
    EXPECT_TRUE(part(kMallRefresh)->isVisible() && part(kMallHintLabel)->isVisible() && part(kMallSpecialMark)->isVisible());

    // Below ten thousand the number is written out; above it is shown in whole units, so 123456
    // becomes 12 of ten thousand and the remainder is dropped.
    const std::pair<int64_t, const char*> values[] = {{9999, "9999"}, {123456, "12万"}, {100000000, "1亿"}};
    for (const auto& [v, t] : values) {
        role()->dwGold = v;
        UpdateUI_Shop_Money();
        EXPECT_EQ(text(part(kMallGold)), t) << v;
    }
    // A label is set only when its value changed: a switch, or the same value, leaves it.
    dynamic_cast<engine::Text*>(part(kMallYb))->setString("kept");
    // yb has not changed since the last update, so the planted text has to survive both this call
    // and the tab switch.
    UpdateUI_Shop_Money();
    tap(part(kMallTabBase + g_shopTab.Normal));
    frames(1);
    EXPECT_EQ(mallTab(), g_shopTab.Normal);
    EXPECT_EQ(text(part(kMallYb)), "kept");
    // A new value replaces the planted text, which shows that the label was skipped before and not
    // cut off from updates.
    role()->yb = 20000;
    UpdateUI_Shop_Money();
    EXPECT_EQ(text(part(kMallYb)), "2万");
    EXPECT_EQ(shownGoods(), ids(mallTabList(2)));
}

TEST_F(MallTest, TheMinuteRefreshRedrawsTheSpecialCellsOfListedTypeOneGoodsOnceAMinute) {
    // One listed goods of type 1 and one of shop type 7, so the refresh has a cell to redraw and
    // one to leave alone.
    ShopInfoManager.setShopSpeicalItems({hot(980102), hot(980901)}, 0);
    open();
    ASSERT_TRUE(cell(980102));
    // The function is called directly, so the test and not the running clock decides when a tick
    // happens.
    shopScheduler();
    EXPECT_EQ(mallMinuteMark(), kClock) << "the first tick acts";
    EXPECT_EQ(text(cell(980102)->lbl_info2), "剩余1天1小时");
    // Moving the clock redraws nothing by itself; the text changes just when a tick acts.
    TimeManager.SynServerTimeSeconds(kClock + 3600);
    EXPECT_EQ(text(cell(980102)->lbl_info2), "剩余1天1小时") << "until the next redraw";
    // The clock is set back to 59 seconds after the mark, one short of a minute, so the tick must
    // leave both mark and text.
    TimeManager.SynServerTimeSeconds(kClock + 59);
    shopScheduler();
    EXPECT_EQ(mallMinuteMark(), kClock) << "less than a minute: nothing";
    TimeManager.SynServerTimeSeconds(kClock + 3600);
    // 3600 seconds have passed since the mark, so the tick acts; 90000 - 3600 = 86400 seconds are
    // left, which still reads as 24 hours.
    shopScheduler();
    EXPECT_EQ(mallMinuteMark(), kClock + 3600);
    EXPECT_EQ(text(cell(980102)->lbl_info2), "剩余24小时");
    // The redraw replaces the hot-list entry in the cell by the goods' stock row, so code reading
    // a Special cell must handle both kinds.
    EXPECT_TRUE(std::holds_alternative<Mall_StockData>(*cell(980102)->data)) << "drawn from its stock row";
    EXPECT_TRUE(std::holds_alternative<Mall_HotData>(*cell(980901)->data)) << "not a listed goods of type 1";

    CloseUI_Shop();
    // The mark lives outside the screen: closing and opening again does not reset it, so a
    // reopened mall still waits out the minute.
    open(g_shopTab.Normal);
    EXPECT_EQ(mallMinuteMark(), kClock + 3600) << "kept across openings";
}

}  // namespace
