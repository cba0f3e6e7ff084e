// The mystery shop: opened by 4-119 with the NPC's rows, the bought counts of the entries of
// that NPC (two rows of one item both), the redraw of made rows, the buy dialog's arguments,
// the refusal codes, another NPC while open, and the close.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "about_trade.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/SMShop.h"
#include "client/support/LaidText.h"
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
    EXPECT_EQ(limitOf(smShopRow(1)), "5个(5/5)");
    EXPECT_EQ(limitOf(smShopRow(2)), "2个(5/2)") << "row 4 is the first cell of list row 2";
    EXPECT_EQ(dynamic_cast<engine::Text*>(shopWidget(kSMGold))->getString(), "5");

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

}  // namespace
