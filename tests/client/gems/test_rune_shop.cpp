// The rune shop, its purchase dialog and lock, the shop relay's 4-41, and the bag grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "RuneFixture.h"
#include "about_trade.pb.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenBuilder.h"
#include "client/support/TapWidget.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using namespace testsupport;
using namespace client;

namespace {

// Opens the rune shop with a chosen amount of currency, taps its buttons and feeds the server's
// 4-41 answers through the socket. A purchase goes from the buy button to the dialog, whose
// confirm sends 4-65 and locks it until a reply, the time-out or a lost connection releases it.
// The helpers that read prices, buttons and dialog texts need the shop to be open, since they
// start from its layer. The grid test opens the rune page instead and checks where the bag's cells
// lie.
class RuneShop : public RuneFixture {
protected:
    RuneShopLayer& open(int64_t currency) {
        // The currency must be set before the shop opens, because the labels take the amount only
        // when they are refreshed.
        Player_Data.soulblood = currency;
        runes().on_click_rune_shop();
        frames(2);
        return *runes().runes_shop_layer;
    }
    static engine::Text* price(int goods) {
        engine::Node* root = RuneWordsManager::get_instance().runes_shop_layer->root();
        // Goods count from 1, so the price labels run from "NewLAB41" for the first to "NewLAB46"
        // for the sixth.
        return dynamic_cast<engine::Text*>(FindWidgetByName(root, "NewLAB" + std::to_string(40 + goods)));
    }
    static engine::Widget* buy(int goods) {
        engine::Node* root = RuneWordsManager::get_instance().runes_shop_layer->root();
        // The buttons follow the same counting from another base: goods 1 is "NewBtn25" and goods
        // 6 is "NewBtn30".
        return dynamic_cast<engine::Widget*>(FindWidgetByName(root, "NewBtn" + std::to_string(24 + goods)));
    }
    static std::string dialogText(int tag) {
        BuyRuneConfirmDlg* dlg = RuneWordsManager::get_instance().runes_shop_layer->buy_dlg.get();
        auto* t = dlg ? dynamic_cast<engine::Text*>(FindWidByTagEx(dlg->root(), tag)) : nullptr;
        return t ? t->getString() : "(none)";
    }
    // Action 1 answers a purchase and 2 a sale. Code 0 means success, any other code used here is
    // a refusal, and the money is filled in only for a sale.
    void reply(int action, int code, int money = 0) {
        netData::stToNpcCancel m;
        m.set_btactiontype(action);
        m.set_btcanceltype(code);
        m.set_soldmoney(money);
        socket.feed(make_cmd(4, 41), m);
    }
};

TEST_F(RuneShop, PricesTurnRedBelowTheCostAndTooLittleCurrencyOpensNoDialog) {
    // 119 and, further down, 120 lie on either side of the price of 120, which shows that an
    // amount equal to the price is enough.
    RuneShopLayer& shop = open(119);
    ASSERT_TRUE(shop.root());
    EXPECT_EQ(price(1)->getString(), "120");
    EXPECT_EQ(price(1)->getColor(), (engine::Color3B{255, 0, 0}));
    auto* currency = dynamic_cast<engine::Text*>(FindWidByTagEx(shop.root(), kRuneShopCurrencyTag));
    EXPECT_EQ(currency->getString(), "119");
    ASSERT_TRUE(shop.item_name_labels[0]);
    EXPECT_EQ(dynamic_cast<engine::Text*>(shop.item_name_labels[0])->getString(), "破军符");
    // Icon tags count from 1 while the array counts from 0.
    EXPECT_EQ(shop.item_icons[5]->getTag(), 6);
    tapNode(buy(1));
    EXPECT_FALSE(shop.buy_dlg) << "200056 instead of the dialog";

    Player_Data.soulblood = 120;
    EXPECT_EQ(currency->getString(), "119") << "the label changes only on its refresh";
    // Clicking the shop entry while the shop is open refreshes the same layer, so the references
    // taken above stay in use.
    runes().on_click_rune_shop();
    EXPECT_EQ(currency->getString(), "120");
    EXPECT_EQ(price(1)->getColor(), (engine::Color3B{255, 255, 255}));
    tapNode(buy(1));
    ASSERT_TRUE(shop.buy_dlg);
    EXPECT_EQ(shop.cur_sel_item_id_for_confirm_dlg, 10001);
    EXPECT_EQ(dialogText(kRuneBuyTextTag), "是否确定花费星魂兑换符(破军符)");
}

TEST_F(RuneShop, TheDialogCountsFromOneAndAConfirmedPurchaseLocksUntilItsReply) {
    // 1000 covers three pieces at 300 each, so the count can reach 3 with 900 to pay.
    RuneShopLayer& shop = open(1000);
    tapNode(buy(6));
    ASSERT_TRUE(shop.buy_dlg);
    BuyRuneConfirmDlg& dlg = *shop.buy_dlg;
    EXPECT_EQ(dialogText(kRuneBuyCountTag), "1");
    EXPECT_EQ(dialogText(kRuneBuyTotalTag), "300");
    auto* minus = dynamic_cast<engine::Widget*>(FindWidByTagEx(dlg.root(), kRuneBuyMinusTag));
    EXPECT_FALSE(minus->isTouchEnabled()) << "minus takes no taps at 1";
    tapNode(FindWidByTagEx(dlg.root(), kRuneBuyPlusTag));
    tapNode(FindWidByTagEx(dlg.root(), kRuneBuyPlusTag));
    EXPECT_EQ(dialogText(kRuneBuyTotalTag), "900");
    EXPECT_TRUE(minus->isTouchEnabled());
    tapNode(FindWidByTagEx(dlg.root(), kRuneBuyConfirmTag));
    const auto sent = socket.last<netData::stBuyItemInNpc>(make_cmd(4, 65));
    EXPECT_EQ(sent.dwgoodsid(), 10006);
    EXPECT_EQ(sent.count(), 3);
    EXPECT_TRUE(dlg.locked());
    // Even cancel is ignored while locked, so the dialog is still there when the reply to the sent
    // request arrives.
    tapNode(FindWidByTagEx(dlg.root(), kRuneBuyCancelTag));
    EXPECT_TRUE(shop.buy_dlg) << "nothing acts while locked";

    reply(1, 7);
    ASSERT_TRUE(shop.buy_dlg) << "a refusal keeps the dialog";
    EXPECT_FALSE(dlg.locked());
    // The chosen count survives the refusal, so a second confirm can repeat the same purchase.
    EXPECT_EQ(dialogText(kRuneBuyCountTag), "3");

    tapNode(FindWidByTagEx(dlg.root(), kRuneBuyConfirmTag));
    EXPECT_TRUE(shop.buy_dlg->locked());
    // No reply is fed in these frames, which leaves the time-out as the only thing that can
    // release the lock.
    frames(20, 1.0f);
    ASSERT_TRUE(shop.buy_dlg);
    EXPECT_FALSE(shop.buy_dlg->locked()) << "no reply: unlocked after the time-out";

    tapNode(FindWidByTagEx(shop.buy_dlg->root(), kRuneBuyConfirmTag));
    frameServices().nowMapId = [] { return 6011; };
    On_Service_Error();
    EXPECT_FALSE(shop.buy_dlg->locked()) << "a lost connection unlocks";

    tapNode(FindWidByTagEx(shop.buy_dlg->root(), kRuneBuyConfirmTag));
    reply(1, 0);
    EXPECT_FALSE(shop.buy_dlg) << "success closes the dialog and refills the shop";
}

TEST_F(RuneShop, OnceTheRelayHolds4_41ASaleStillReportsItsResult) {
    // Called for its effect alone: the shop manager has to exist for its relay to take 4-41.
    CommonShopManager::get_instance();
    reply(2, 0, 55);
    EXPECT_NE(shownText(32001).find("55"), std::string::npos);
    reply(1, 7);  // a refused purchase: the disabled route, nothing shown
    EXPECT_EQ(shownText(8007), "(not shown)");
    // Refusal codes whose message id lies past the ids' range are refused as naming none.
    for (int code : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        // A new capture for each code starts the count at zero, so a line logged for the first
        // cannot be counted for the second.
        testsupport::LogCapture lines;
        reply(1, code);
        // The largest code is expected to log the line once, the smallest not at all.
        EXPECT_EQ(lines.count("names no system message"), code > 0 ? 1 : 0) << code;
    }
}

TEST_F(RuneShop, TheGridLaysItemsOutCellByCellUnderAHundredBackgrounds) {
    runes();
    state(1, {0, 0, 0, 0, 0, 0});
    std::vector<std::pair<int64_t, int>> nine;
    // Nine different ids with one piece each fill nine cells. At four cells a row, that is just
    // enough to reach the third row.
    for (int i = 1; i <= 9; ++i) nine.emplace_back(2180000 + i, 1);
    bag(nine);
    runes().on_sel_rune_words(1);
    BagViewShower& grid = *runes().rune_words_layer->bag_view_shower;
    ASSERT_TRUE(grid.the_scroll_view);
    EXPECT_EQ(grid.all_backgrounds.size(), 100u);
    // 100 cells at four a row make 25 rows of 75 px, so the container is 1875 high and y is
    // measured down from there.
    const float top = 25 * 75;
    EXPECT_EQ(grid.the_scroll_view->getInnerContainerSize().height, top);
    // Item i sits in column i % 4 and row i / 4, at x = 34.5 + 75 * column and y = top - 37.5 - 75
    // * row - 3. Index 4 is column 0, row 1, which gives y = 1759.5.
    const auto at = [&](size_t i) { return grid.all_items[i]->getPosition(); };
    EXPECT_EQ(at(0), (engine::Vec2{34.5f, top - 37.5f - 3}));
    EXPECT_EQ(at(4), (engine::Vec2{34.5f, top - 112.5f - 3})) << "the fifth starts row 2";
    EXPECT_EQ(at(8), (engine::Vec2{34.5f, top - 187.5f - 3})) << "the ninth starts row 3";
    EXPECT_EQ(grid.all_items[8]->getTag(), 9);
    // Backgrounds are keyed from 1, unlike the items. Number 100 is the last column of the last
    // row: x = 3 * 75 = 225, and y = 1875 - 25 * 75 = 0.
    EXPECT_EQ(grid.all_backgrounds[100]->getPosition(), (engine::Vec2{225, 0}));
    // The position counts from 1, so 2 removes index 1. The items behind it move up one cell and
    // get new tags, keeping tag = index + 1.
    grid.removeItem(2);
    ASSERT_EQ(grid.all_items.size(), 8u);
    EXPECT_EQ(at(1), (engine::Vec2{109.5f, top - 37.5f - 3})) << "the third moves into the second cell";
    EXPECT_EQ(grid.all_items[1]->getTag(), 2);
}

}  // namespace
