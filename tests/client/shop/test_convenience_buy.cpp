// The shared buy dialog: the steps up and down against the maximum and the balance, the
// hold-to-repeat buttons, the completion of missing values, the confirm per shop kind; and the
// older mall dialog.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "about_trade.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/SMShop.h"
#include "client/shop/ShopScreens.h"
#include "client/support/LaidText.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

constexpr const char* kLayout = "统一购买界面";

// Each test opens the dialog through UI_ConvenienceBuy, steps it by function call or by touch, and
// reads the count back from the shared convenienceBuyRecord(), so the logic can be checked apart
// from the labels.
class ConvenienceBuyTest : public shoptest::ShopFixture {
protected:
    ConvenienceBuyTest() : ShopFixture({"convenience_buy.json", "fuben_trips.json"}) {}
    void SetUp() override {
        ShopFixture::SetUp();
        loadDataTable(kShopMallTableName);
        loadDataTable(kPShopTable);
        for (int id : {kBuyOverMaxMsg, kBuyNoGoldMsg, kBuyNoBindYbMsg}) keep(id);
        // The four balances start far above any total used here, so a shortfall appears just where
        // a test lowers one itself.
        role()->yb = role()->bindyb = role()->dwGold = role()->LingShi = 1000000;
    }
    // The name is a fixed text, so it never comes from a table here; an empty price, cost or
    // maximum is passed on as missing. The frame after PushUI puts the dialog on screen before a
    // test taps it.
    engine::Node* open(int kind, int64_t id, std::optional<int64_t> price, std::optional<int64_t> cost,
                       std::optional<int64_t> most) {
        root = UI_ConvenienceBuy(kind, id, std::string("货"), price, cost, most);
        PushUI(root);
        frames(1);
        return root;
    }
    // The search starts at root, so root must be the dialog that is open now; open() renews it.
    engine::Node* part(int tag) const { return FindWidByTag(root, tag, kLayout); }
    // The tag must belong to an engine::Text, because the result of the cast is used directly.
    std::string text(int tag) const { return dynamic_cast<engine::Text*>(part(tag))->getString(); }
    static int64_t count() { return convenienceBuyRecord().itemNum; }
    static constexpr const char* kShopMallTableName = "mydb_ShopMall_tbl";
    engine::Node* root = nullptr;
};

TEST_F(ConvenienceBuyTest, EachStepHoldsTheCountToTheMaximumAndTheBalance) {
    // start is the count reached before the step under test, step is signed, and count and code
    // are what that one step must leave and return.
    struct Case {
        int64_t price, cost, most, balance, start, step;
        int64_t count;
        int code;
    };
    // A step is first held to the maximum, then priced, and taken back when short. With 50 to
    // spend, 1 + 10 = 11 costs 110, so the count returns to 1. With a maximum of 8 and a balance
    // of 60, 3 + 10 is cut to 8, which costs 80; taking back 10 would give -2, so 8 stays and the
    // shortage is still reported.
    const Case cases[] = {
        {10, 0, 99, 1000000, 1, -1, 1, kBuyStepOk},    // -1 at 1
        {10, 0, 99, 1000000, 4, -10, 1, kBuyStepOk},   // -10 at 4
        {10, 0, 5, 1000000, 1, 10, 5, kBuyOverMaxMsg}, // +10 over the maximum
        {10, 0, 5, 1000000, 5, 1, 5, kBuyOverMaxMsg},  // +1 at the maximum
        {10, 0, 99, 30, 3, 1, 3, kBuyNoYbMsg},         // 40 > 30: back to 3
        {10, 0, 99, 50, 1, 10, 1, kBuyNoYbMsg},        // only five affordable
        {10, 0, 8, 60, 3, 10, 8, kBuyNoYbMsg},         // 8 by the maximum; -2 is no count
        {0, 0, 99, 0, 1, 10, 11, kBuyStepOk},          // a price of 0 is never short
        {10, 5, 99, 20, 2, 1, 2, kBuyNoGoldMsg},
        {10, 1, 99, 20, 2, 1, 2, kBuyNoBindYbMsg},
        {10, 3, 99, 20, 2, 1, 2, kBuyNoLingShiMsg},
        {10, 7, 99, 0, 2, 10, 12, kBuyStepOk},         // a code without a balance check
        {10, 0, 0, 1000000, 1, 1, 0, kBuyOverMaxMsg},  // a maximum of 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " " << c.cost << " " << c.most << " " << c.start << " " << c.step);
        // The dialog of the previous row must go first, since UI_ConvenienceBuy returns null while
        // one is open.
        CloseUI_ConvenienceBuy();
        // All currencies get the same balance, so the cost code decides which message comes back
        // and not whether the total is affordable.
        role()->yb = role()->bindyb = role()->dwGold = role()->LingShi = c.balance;
        ASSERT_TRUE(open(g_shopType.SHOP, 970006, c.price, c.cost, c.most));
        EXPECT_EQ(count(), 1) << "opens at 1 untested";
        convenienceBuyDecrease(1);
        // Single steps lead up to start. They also prove that a total equal to the balance passes:
        // 3 at a price of 10 is reached with exactly 30.
        for (int64_t n = 1; n < c.start; ++n) convenienceBuyIncrease(1);
        ASSERT_EQ(count(), c.start);
        // A decrease reports no code, so the rows with a negative step compare against this
        // initial value.
        int code = kBuyStepOk;
        if (c.step > 0) {
            code = convenienceBuyIncrease(c.step);
        } else {
            convenienceBuyDecrease(-c.step);
        }
        EXPECT_EQ(count(), c.count);
        EXPECT_EQ(code, c.code);
    }
    // This works on the dialog the last row left open with a count of 0, so the row with the
    // maximum of 0 has to stay last.
    convenienceBuyDecrease(1);
    EXPECT_EQ(count(), 1) << "a maximum of 0: -1 brings it back to 1";
}

TEST_F(ConvenienceBuyTest, MissingValuesComeFromTheShopsTableAndAnIdWithoutARowOpensNothing) {
    // With just a kind and an id, the name, price, cost code and maximum all have to be filled
    // from the goods' row.
    root = UI_ConvenienceBuy(g_shopType.SHOP, 970002);
    ASSERT_TRUE(root);
    PushUI(root);
    const ConvenienceBuyRecord& r = convenienceBuyRecord();
    EXPECT_EQ(r.itemName, "五行精魄");
    EXPECT_EQ(r.itemPrice, 200);
    EXPECT_EQ(r.itemCoseType, 0);
    EXPECT_EQ(r.buyLimit, 99);
    EXPECT_EQ(r.iconID, 967101) << "the goods' item";
    EXPECT_EQ(text(kBuyName), "五行精魄");
    EXPECT_EQ(text(kBuyPrice), "200");
    EXPECT_EQ(text(kBuyMax), "99");
    EXPECT_EQ(text(kBuyCount), "1");
    // The leading space is part of the label's text; the total is 1 * 200.
    EXPECT_EQ(text(kBuyTotal), " 200");
    auto* cell = dynamic_cast<CBagCell*>(part(kBuyIconSlot)->getChildByTag(kBuyCellTag));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->modelId(), 967101);
    EXPECT_EQ(UI_ConvenienceBuy(g_shopType.SHOP, 970001), nullptr) << "one dialog at a time";
    // The refused call must not touch the shared record, which still describes the dialog on
    // screen.
    EXPECT_EQ(convenienceBuyRecord().itemId, 970002);
    CloseUI_ConvenienceBuy();

    EXPECT_EQ(UI_ConvenienceBuy(g_shopType.SHOP, 123456), nullptr) << "a goods without a row";
    EXPECT_EQ(UI_ConvenienceBuy(std::nullopt, 970002), nullptr);
    EXPECT_EQ(UI_ConvenienceBuy(g_shopType.SHOP, std::nullopt), nullptr);
    // UI_ConvenienceBuy fills the record itself, so these kinds are checked without pushing the
    // dialog.
    ASSERT_TRUE(UI_ConvenienceBuy(g_shopType.SS_SHOP, 94301));
    EXPECT_EQ(convenienceBuyRecord().iconID, 943001);
    EXPECT_EQ(convenienceBuyRecord().itemPrice, 20);
    EXPECT_EQ(convenienceBuyRecord().itemCoseType, 5);
    CloseUI_ConvenienceBuy();
    ASSERT_TRUE(UI_ConvenienceBuy(g_shopType.SM_SHOP, 967101));
    EXPECT_EQ(convenienceBuyRecord().itemName, "9999") << "the mystery shop's fallbacks";
    EXPECT_EQ(convenienceBuyRecord().itemPrice, 9999);
    EXPECT_EQ(convenienceBuyRecord().buyLimit, 99);
    CloseUI_ConvenienceBuy();
}

TEST_F(ConvenienceBuyTest, ConfirmSendsOnePurchaseOfTheKindAndCloses) {
    // The mystery shop's purchase message takes its npcid from this global, so it is set before
    // the confirm and put back to 0 at the end for the tests that follow.
    SM_ShopNpc = 310201;
    open(g_shopType.SHOP, 970006, 10, 0, 50);
    // From 1 the button leads to 11, below the maximum of 50, and the mall message must carry that
    // count.
    tap(part(kBuyPlus10));
    frames(1);
    tap(part(kBuyConfirm));
    frames(1);
    EXPECT_FALSE(GetVisibleUI_ConvenienceBuy());
    const auto mall = socket.last<netData::stMallBuyItem>(make_cmd(4, 62));
    EXPECT_EQ(mall.dwgoodsid(), 970006);
    EXPECT_EQ(mall.ncount(), 11);
    open(g_shopType.SM_SHOP, 967101, 5, 0, 3);
    tap(part(kBuyConfirm));
    frames(1);
    const auto mystery = socket.last<netData::stSMShopBuyItem>(make_cmd(4, 120));
    EXPECT_EQ(mystery.npcid(), 310201);
    EXPECT_EQ(mystery.itemid(), 967101);
    EXPECT_EQ(mystery.cout(), 1);
    // The first opening is closed and the second confirmed. The count of messages going from 0 to
    // 1 shows that the confirm alone sends, and sends once.
    open(g_shopType.SS_SHOP, 94302, 5, 1, 99);
    tap(part(kBuyClose));
    frames(1);
    EXPECT_EQ(socket.count(make_cmd(4, 65)), 0) << "closing sends nothing";
    open(g_shopType.SS_SHOP, 94302, 5, 1, 99);
    tap(part(kBuyConfirm));
    frames(1);
    EXPECT_EQ(socket.count(make_cmd(4, 65)), 1);
    SM_ShopNpc = 0;
}

TEST_F(ConvenienceBuyTest, AHoldStepsEveryTenthOfASecondAndTheReleaseReportsOnce) {
    // Six at a price of 10 stay far below the balance, so the maximum is what ends the repeat.
    open(g_shopType.SHOP, 970006, 10, 5, 6);
    const engine::Vec2 at = centreOf(part(kBuyPlus1));
    engine::input().touchBegan(1, at);
    frames(30);
    EXPECT_EQ(count(), 1) << "nothing before 0.6 s";
    frames(24);
    // A lower bound is enough, as the number of repeats reached by this frame depends on the
    // timing.
    EXPECT_GE(count(), 2);
    frames(60);
    EXPECT_EQ(count(), 6) << "the repeat stops itself at the maximum";
    EXPECT_FALSE(showed(kBuyOverMaxMsg)) << "showing nothing";
    EXPECT_EQ(text(kBuyCount), "6");
    EXPECT_EQ(text(kBuyTotal), " 60");
    // Lifting the finger makes one more step. The count is already at 6, so this step is the one
    // that returns and shows the message.
    engine::input().touchEnded(1, at);
    frames(1);
    EXPECT_TRUE(showed(kBuyOverMaxMsg)) << "the release's step reports it";

    // Gold short: a plain message; spirit stones: the question.
    CloseUI_ConvenienceBuy();
    // Ten gold pay for the opening count of 1; the tap asks for 2, which cost 20.
    role()->dwGold = 10;
    open(g_shopType.SHOP, 970006, 10, 5, 6);
    tap(part(kBuyPlus1));
    frames(1);
    EXPECT_TRUE(showed(kBuyNoGoldMsg));
    CloseUI_ConvenienceBuy();
    role()->LingShi = 10;
    open(g_shopType.SHOP, 970006, 10, 3, 6);
    // 1 + 10 is cut to the maximum of 6, and 60 is more than the 10 spirit stones held.
    tap(part(kBuyPlus10));
    frames(1);
    EXPECT_TRUE(GetVisibleUI_FuBen_Trips());
    // A cancelled hold stops without a step.
    CloseUI_ConvenienceBuy();
    open(g_shopType.SHOP, 970006, 10, 0, 60);
    // The point lies on kBuyPlus10. One step from there would give 11, within the maximum of 60,
    // so a count still at 1 shows that neither the repeat nor the release ran.
    const engine::Vec2 minus = centreOf(part(kBuyPlus10));
    engine::input().touchBegan(2, minus);
    engine::input().touchCancelled(2, minus);
    frames(60);
    EXPECT_EQ(count(), 1);
}

TEST_F(ConvenienceBuyTest, TheOlderDialogStepsBackOnAShortfallAndConfirmsWithItsCount) {
    // At 200 apiece, 450 pays for two (400) but not for three (600).
    role()->yb = 450;
    engine::Node* old = PurchaseWnd_EX(970002);
    ASSERT_TRUE(old);
    PushUI(old);
    frames(1);
    EXPECT_NE(testsupport::laidWords(FindWidByTag(old, kOldBuyText, "商城03")).find("元宝"), std::string::npos);
    // The older dialog has its own layout, so its widgets are looked up by that name and not
    // through part().
    tap(FindWidByTag(old, kOldBuyPlus, "商城03"));
    frames(1);
    EXPECT_EQ(purchaseWndCount(), 2);
    tap(FindWidByTag(old, kOldBuyPlus, "商城03"));
    frames(1);
    EXPECT_EQ(purchaseWndCount(), 2) << "600 > 450: stepped back";
    tap(FindWidByTag(old, kOldBuyConfirm, "商城03"));
    frames(1);
    EXPECT_EQ(socket.last<netData::stMallBuyItem>(make_cmd(4, 62)).ncount(), 2);
    EXPECT_EQ(PurchaseWnd_EX(123456), nullptr);
    CloseUI_PurchaseWnd();
}

}  // namespace
