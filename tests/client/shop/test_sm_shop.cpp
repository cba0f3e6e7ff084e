// The mystery shop: opened by 4-119 with the NPC's rows, the bought counts of the entries of
// that NPC (two rows of one item both), the redraw of made rows, the buy dialog's arguments,
// the refusal codes, another NPC while open, and the close; the older buy dialog.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/SMShop.h"
#include "client/support/LaidText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

class SMShopTest : public shoptest::ShopFixture {
protected:
    SMShopTest() : ShopFixture({"sm_shop.json", "convenience_buy.json"}) {}
    void SetUp() override {
        ShopFixture::SetUp();
        loadDataTable(kMysteryShopTable);
        keep(kMysteryResultBase + 2);
        role()->dwGold = 123456;
        role()->yb = 88;
    }
    void TearDown() override {
        CloseUI_ConvenienceBuy();
        CloseUI_SM_Shop();
        ShopFixture::TearDown();
    }
    static void visit(int npc, std::vector<std::tuple<int, int, int>> infos) {
        netData::stSMShopPlayer m;
        m.set_npcid(npc);
        for (auto [n, item, count] : infos) {
            auto* e = m.add_infos();
            e->set_npcid(n);
            e->set_itemid(item);
            e->set_count(count);
        }
        CallBack_4_119(m);
    }
    static engine::Node* shopWidget(int tag) {
        return smShopRoot() ? FindWidByTag(smShopRoot(), tag, "神秘商店01") : nullptr;
    }
    static std::string limitOf(engine::Widget* cell) {
        return testsupport::laidWords(FindWidByTag(cell, kSMCellLimit, kSMCellLayout));
    }
};

TEST_F(SMShopTest, AVisitOpensTheNpcsRowsWithTheirBoughtCounts) {
    visit(310201, {{310201, 967101, 2}, {310202, 1001001, 9}});
    ASSERT_TRUE(shopWidget(kSMList)) << "4-119 opens the shop";
    EXPECT_EQ(SM_ShopNpc, 310201);
    ASSERT_EQ(SM_ShopItems.size(), 3u) << "rows 1, 2 and 4 in table order";
    EXPECT_EQ(SM_ShopItems[2].row, 4);
    EXPECT_EQ(mysteryBought(1), 2);
    EXPECT_EQ(mysteryBought(4), 2) << "both rows of the item";
    EXPECT_EQ(mysteryBought(2), 0) << "another NPC's entry is ignored";
    frames(5);
    ASSERT_TRUE(smShopRow(1));
    ASSERT_TRUE(smShopRow(2));
    EXPECT_FALSE(smShopRow(3)) << "three goods make two rows";
    EXPECT_EQ(limitOf(smShopRow(1)), "5个(2/5)");
    EXPECT_EQ(dynamic_cast<engine::Text*>(shopWidget(kSMGold))->getString(), "12万");
    EXPECT_EQ(dynamic_cast<engine::Text*>(shopWidget(kSMYb))->getString(), "88");

    // A second visit while open: counts of the listed goods and their rows redrawn.
    role()->dwGold = 5;
    visit(310201, {{310201, 967101, 5}});
    EXPECT_EQ(limitOf(smShopRow(1)), "5个(2/5)") << "the rows wait for the frame";
    EXPECT_EQ(mysteryBought(1), 5) << "the count is taken at once";
    frames(1);
    EXPECT_EQ(limitOf(smShopRow(1)), "5个(5/5)");
    EXPECT_EQ(limitOf(smShopRow(2)), "2个(5/2)") << "row 4 is the first cell of list row 2";
    EXPECT_EQ(dynamic_cast<engine::Text*>(shopWidget(kSMGold))->getString(), "5");
    // The second cell of a row follows its count too (the row's second cell is its last child).
    engine::Node* second = smShopRow(1)->getChildren().back().get();
    ASSERT_EQ(limitOf(dynamic_cast<engine::Widget*>(second)), "10个(0/10)");
    visit(310201, {{310201, 1001001, 7}});
    frames(1);
    EXPECT_EQ(limitOf(dynamic_cast<engine::Widget*>(second)), "10个(7/10)");

    // The buy button passes the allowance left as it is.
    tap(FindWidByTag(smShopRow(1), kSMCellBuy, kSMCellLayout));
    frames(1);
    ASSERT_TRUE(lastConvenienceBuy());
    EXPECT_EQ(*lastConvenienceBuy(), (ConvenienceBuyCall{g_shopType.SM_SHOP, 967101, std::string("五行精魄"), 200, 0, 0}));
    CloseUI_ConvenienceBuy();
}

TEST_F(SMShopTest, RefusalsShowTheirCodeAndAnotherNpcRebuildsTheListAndAMapChangeCloses) {
    visit(310201, {});
    netData::stSMShopBuyItem_Ret ret;
    ret.set_code(0);
    CallBack_4_121(ret);
    EXPECT_TRUE(sysMsgRecentList().empty()) << "success shows nothing";
    ret.set_code(2);
    CallBack_4_121(ret);
    EXPECT_TRUE(showed(kMysteryResultBase + 2));
    EXPECT_EQ(mysteryBought(1), 0);

    visit(310202, {{310202, 1001002, 1}});
    EXPECT_EQ(SM_ShopNpc, 310202);
    frames(5);
    ASSERT_TRUE(smShopRow(1));
    EXPECT_EQ(limitOf(smShopRow(1)), "3个(1/3)") << "the list shows the NPC that 4-120 names";
    EXPECT_FALSE(smShopRow(2));

    CloseUI_SM_Shop();
    EXPECT_FALSE(shopWidget(kSMList));
    EXPECT_EQ(SM_ShopNpc, 310202) << "the globals outlive the shop";
    visit(310202, {});
    EXPECT_TRUE(shopWidget(kSMList)) << "the next visit opens it again";
}

TEST_F(SMShopTest, TheOlderDialogCountsWithinTheAllowanceAndSendsItsOwnPurchase) {
    visit(310201, {{310201, 1001001, 4}, {310201, 967101, 1}});
    EXPECT_FALSE(UI_SM_ShopBuy(0));
    EXPECT_FALSE(UI_SM_ShopBuy(4)) << "three goods listed";
    engine::Node* dialog = nullptr;
    auto part = [&dialog](int tag) { return FindWidByTag(dialog, tag, "神秘商店03"); };
    auto text = [&part](int tag) { return dynamic_cast<engine::Text*>(part(tag))->getString(); };

    // Goods 2: 回春丹 for gold, limit 10 with 4 bought, no stack size in its row.
    dialog = UI_SM_ShopBuy(2);
    ASSERT_TRUE(dialog);
    PushUI(dialog);
    frames(1);
    EXPECT_EQ(text(kSMBuyName), "回春丹");
    EXPECT_EQ(text(kSMBuyPrice), "30");
    EXPECT_EQ(text(kSMBuyCount), "1");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(part(kSMBuyPriceIcon))->getFile(),
              "res/UIEditor/zerarurezudare/mission/JB.png");
    tap(part(kSMBuyMinus));
    EXPECT_EQ(smShopBuyCount(), 1) << "never below one";
    tap(part(kSMBuyMax));
    EXPECT_EQ(text(kSMBuyCount), "6") << "the allowance left";
    tap(part(kSMBuyPlus));
    EXPECT_EQ(smShopBuyCount(), 6);
    tap(part(kSMBuyMinus));
    EXPECT_EQ(smShopBuyCount(), 5);
    tap(part(kSMBuyConfirm));
    const auto sent = socket.last<netData::stSMShopBuyItem>(make_cmd(4, 120));
    EXPECT_EQ(sent.npcid(), 310201);
    EXPECT_EQ(sent.itemid(), 1001001);
    EXPECT_EQ(sent.cout(), 5);
    EXPECT_FALSE(smShopBuyOpen()) << "confirm closes";

    // Goods 1: 五行精魄, stack 99, limit 5 with 1 bought; the one button and the close.
    dialog = UI_SM_ShopBuy(1);
    ASSERT_TRUE(dialog);
    PushUI(dialog);
    frames(1);
    EXPECT_EQ(text(kSMBuyStack), "99");
    tap(part(kSMBuyPlus));
    tap(part(kSMBuyPlus));
    EXPECT_EQ(smShopBuyCount(), 3);
    tap(part(kSMBuyOne));
    EXPECT_EQ(smShopBuyCount(), 1);
    socket.clear();
    tap(part(kSMBuyClose));
    EXPECT_FALSE(smShopBuyOpen());
    EXPECT_EQ(socket.count(make_cmd(4, 120)), 0);

    // Bought up: the largest count is still one, as is a stack of one.
    auto goods = [](int64_t row, int64_t limit) {
        MysteryShopRow g;
        g.row = row;
        g.nItemID = 967101;
        g.nLimit = limit;
        return g;
    };
    EXPECT_EQ(smShopBuyLargest(goods(1, 1)), 1);
    EXPECT_EQ(smShopBuyLargest(goods(9, 500)), 99);
}

}  // namespace
