// The board game's popups: the shop's rows and counts, the gift popup's slots and its
// countdown claim, the purchase dialog's texts and confirm, the wishing well and its reward.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "client/items/BagCell.h"
#include "client/kit/ListViewPlus.h"
#include "client/support/LaidText.h"
#include "native/GameDirector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Feeds the board game's popups with state and result messages through the shared fixture, then
// checks the widgets they draw and the operations they send. A state message carries the counts a
// popup shows, and a result message answers an operation and may open a popup by itself. Popups
// that no message opens are pushed by hand once the state is in place. The socket is cleared just
// before a tap or a wait, so that what it holds afterwards comes from that step alone.
class ZillionairePopupsTest : public lotterytest::BoardFixture {
protected:
    // Rows count from 1. The cell argument is a tag offset, 0 for the left cell and 10 for the
    // right one. A row that is not there reads as an empty text, so the comparison fails instead
    // of touching a null widget.
    static std::string limitOf(int row, int cell) {
        engine::Widget* r = zillShopRow(row);
        return r ? testsupport::laidWords(FindWidByTag(r, kZShopLimit + cell, kZShopRowLayout)) : "";
    }
    // A null root gives null, so a popup that did not open can still be asked for a widget.
    static engine::Node* at(engine::Node* root, int tag) { return root ? FindWidByTag(root, tag, "") : nullptr; }
};

TEST_F(ZillionairePopupsTest, TheShopListsTheBoardsItemsTwoALineWithWhatIsLeft) {
    // Board 1 has five items: three lines, the last with one cell.
    state({.board = 1, .buyinfos = {1, 0, 3, 0, 0, 9}});
    // Six counts arrive for five items: the sixth, 9, makes no entry.
    ASSERT_EQ(zillionaireShopEntries().size(), 5u);
    EXPECT_EQ(zillionaireShopEntries()[0].CurCanBuy, 1) << "an entry holds the number bought";
    EXPECT_EQ(zillionaireShopEntries()[2].nItemID, 908003);
    ASSERT_EQ(zillionaireShopRows().size(), 3u);
    // Entries pair up in order, so row 0 takes entries 0 and 1, and row 1 starts with entry 2.
    // That item has a limit of 4 and 3 bought, which leaves 1.
    EXPECT_EQ(zillionaireShopRows()[0].tbl1.CurCanBuy, 2 - 1) << "a row's copy holds the number left";
    EXPECT_EQ(zillionaireShopRows()[1].tbl1.CurCanBuy, 4 - 3);
    EXPECT_FALSE(zillionaireShopRows()[2].tbl2.has_value());

    PushUI(UI_Zillionaire_SMShop());
    frames(5);
    // The bracket reads left/limit: one of two was bought, so 1/2. The right cell's item has none
    // bought, so 3/3.
    EXPECT_EQ(limitOf(1, 0), "2个(1/2)");
    EXPECT_EQ(limitOf(1, 10), "3个(3/3)");
    ASSERT_TRUE(zillShopRow(3));
    EXPECT_FALSE(FindWidByTag(zillShopRow(3), kZShopCell2, kZShopRowLayout)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(zillionaireShopRoot(), kZShopYb))->getString(), "345");

    // A purchase goes out as it is; the following state redraws the count in place.
    socket.clear();
    // The right cell of row 1 is the second item, hence position 2 (counted from 1) and item
    // 908002 below.
    tap(FindWidByTag(zillShopRow(1), kZShopBuy + 10, kZShopRowLayout));
    auto sent = socket.last<netData::stQueryBigRichOperate>(make_cmd(27, 3));
    EXPECT_EQ(sent.operatetype(), BIGRICH_BUSSINESS);
    EXPECT_EQ(sent.itempos(), 2);
    EXPECT_EQ(sent.itemid(), 908002);
    // The row's pointer is kept to prove that the refresh reuses the widget: a rebuilt list would
    // give another one.
    engine::Widget* first = zillShopRow(1);
    state({.board = 1, .buyinfos = {1, 1}});
    EXPECT_EQ(zillShopRow(1), first);
    EXPECT_EQ(limitOf(1, 10), "3个(2/3)");
    // This item had 3 bought before. The new message stops after two counts, so the old 3 must not
    // survive: the message replaces the counts and does not merge into them.
    EXPECT_EQ(limitOf(2, 0), "4个(4/4)") << "a missing count is none bought";

    CloseUI_Zillionaire_SMShop();
    EXPECT_TRUE(zillionaireShopEntries().empty());
    EXPECT_FALSE(zillionaireShopRoot());
}

TEST_F(ZillionairePopupsTest, TheGiftPopupShowsFourAtMostAndClaimsItselfAfterTwentySeconds) {
    openBoard({.board = 1});
    result({.op = BIGRICH_GIFT, .gift = 5});
    ASSERT_TRUE(zillionaireRewardRoot());
    EXPECT_EQ(zillionaireRewardIcons().size(), 4u) << "five pieces, four slots";
    const std::vector<engine::Vec2> points = zillionaireRewardPoints();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[1].x - points[0].x, 90 + 20, 0.01) << "slots 20 px apart";
    // The points are left edges, so the last one needs the slot's width of 90 added. Four slots
    // and three gaps take 4 * 90 + 3 * 20 = 420 px, from 270 to 690, whose middle is 480.
    EXPECT_NEAR((points[0].x + points[3].x + 90) / 2, 480, 0.01) << "centred on the design area";
    engine::Node* root = zillionaireRewardRoot();
    EXPECT_EQ(testsupport::laidWords(at(root, kZRewardCountdown)), "20秒后自动领取");

    // A second gift while it is open is not shown.
    result({.op = BIGRICH_GIFT, .gift = 1});
    EXPECT_EQ(zillionaireRewardIcons().size(), 4u);

    // The extra 0.2 s carries the clock past the tick. Two such waits make 20.4 s, just over the
    // twenty the countdown runs.
    seconds(10.2);
    EXPECT_EQ(testsupport::laidWords(at(root, kZRewardCountdown)), "10秒后自动领取");
    // Counted before the claim, as the baseline for finding the icons that the claim adds to the
    // scene.
    const size_t before = sceneChildren();
    socket.clear();
    seconds(10.2);
    EXPECT_FALSE(zillionaireRewardRoot()) << "claimed and closed";
    EXPECT_FALSE(flyingFrom(before).empty()) << "the icons fly to the bag";
    EXPECT_TRUE(socket.sent().empty()) << "the claim sends nothing";

    // A gift without a row opens nothing.
    result({.op = BIGRICH_GIFT, .gift = 99});
    EXPECT_FALSE(zillionaireRewardRoot());
    EXPECT_TRUE(touchable(kZilThrow));
}

TEST_F(ZillionairePopupsTest, ThePurchaseDialogNamesPriceAndWhatIsLeftAndSendsOnConfirm) {
    struct Case {
        int kind, bought;
        const char* text;
        int op;
    };
    // The price depends on how many were bought today: a first wish costs 30 and a second 60, as
    // the refresh further down shows. Three dice or two wishes bought use up the day, and the text
    // then names no price.
    const Case cases[] = {
        {kTreviTipDice, 1, "购买筛子需要消耗50元宝,是否继续?(今日还可购买2次)", BIGRICH_BUY_DICE_TIMES},
        {kTreviTipWishTimes, 0, "购买许愿次数需要消耗30元宝,是否继续?(今日还可购买2次)", BIGRICH_BUY_WISH_TIMES},
        {kTreviTipDice, 3, "今日已无购买次数", BIGRICH_BUY_DICE_TIMES},
        {kTreviTipWishTimes, 2, "今日已无购买次数", BIGRICH_BUY_WISH_TIMES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both counters get the same number, yet the dialog must read the one of its own kind:
        // with 1 bought, dice have 2 purchases left and wishes only 1.
        state({.boughtDice = c.bought, .boughtWish = c.bought});
        PushUI(UI_TreviTip(c.kind));
        EXPECT_EQ(treviTipKind(), c.kind);
        EXPECT_EQ(testsupport::laidWords(at(treviTipRoot(), kTipText)), c.text);
        socket.clear();
        tap(at(treviTipRoot(), kTipConfirm));
        EXPECT_EQ(opsSent(), std::vector<int>{c.op}) << "sent even with nothing left";
        EXPECT_FALSE(treviTipRoot());
        // Kind 0 means that no dialog is open.
        EXPECT_EQ(treviTipKind(), 0);
    }
    // A refresh rewrites the open dialog; a new one replaces it.
    PushUI(UI_TreviTip(kTreviTipWishTimes));
    state({.boughtWish = 1});
    EXPECT_EQ(testsupport::laidWords(at(treviTipRoot(), kTipText)),
              "购买许愿次数需要消耗60元宝,是否继续?(今日还可购买1次)");
    // Pushed without closing the wish dialog first, so the kind must change on the spot.
    PushUI(UI_TreviTip(kTreviTipDice));
    EXPECT_EQ(treviTipKind(), kTreviTipDice);
    tap(at(treviTipRoot(), kTipCancel));
    EXPECT_FALSE(treviTipRoot());
}

TEST_F(ZillionairePopupsTest, TheWellShowsItsBoardsPrizesWishesAndItsRewardTakesTheLastRow) {
    state({.board = 1});
    PushUI(UI_Activity_Trevi());
    int icons = 0;
    for (int p = 0; p < 8; ++p) {
        engine::Node* holder = widget(kTreviHolder1 + p, "大富翁02");
        // The holder is tested before its child, so a missing holder counts as 0 and shows up in
        // the sum below.
        icons += holder && holder->getChildByTag(kTreviIconTag) != nullptr;
    }
    EXPECT_EQ(icons, 8);
    engine::Node* left = at(treviRoot(), kTreviLeft);
    ASSERT_TRUE(left);
    // The count of wishes left starts hidden; the tap on kTreviCount reveals it.
    EXPECT_FALSE(left->isVisible());
    tap(at(treviRoot(), kTreviCount));
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(left)->getString(), "剩余次数:0");
    EXPECT_EQ(testsupport::laidWords(at(treviRoot(), kTreviYb)), "345");

    socket.clear();
    tap(at(treviRoot(), kTreviWish));
    // The second tap comes before any answer to the first, and still goes out.
    tap(at(treviRoot(), kTreviWish));
    EXPECT_EQ(opsSent(), (std::vector<int>{BIGRICH_WISH, BIGRICH_WISH})) << "never disabled";

    // Position 3 of board 1 is listed twice: the last row's prize.
    result({.op = BIGRICH_WISH, .wish = 3});
    engine::Node* holder = at(treviRewardRoot(), kTreviRewardHolder);
    ASSERT_TRUE(holder);
    auto* icon = dynamic_cast<CBagCell*>(holder->getChildByTag(kTreviIconTag));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->modelId(), 908015);
    EXPECT_EQ(icon->num()->getString(), "9");
    CloseUI_Activity_TreviReward();
    // Position 12 has no prize row. The reward popup opens all the same, with its holder empty.
    result({.op = BIGRICH_WISH, .wish = 12});
    holder = at(treviRewardRoot(), kTreviRewardHolder);
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->getChildByTag(kTreviIconTag)) << "no row: no icon";
    tap(at(treviRoot(), kTreviDim));
    // A closed well has no visibility at all, which differs from a well that is open but hidden.
    EXPECT_FALSE(GetVisibleUI_Activity_Trevi().has_value());
}

// The second module of the shop's form answers by its own forms for the rows its table made:
// copies of "神秘商店05" that draw nothing, closed through the table.
TEST_F(ZillionairePopupsTest, TheSecondShopRowModuleAnswersByItsOwnForms) {
    // The reference keeps the list alive to the end of the test, past its removal from the scene.
    engine::Ref<engine::ListView> list = engine::ListView::create();
    list->setContentSize({600, 400});
    native::GameDirector::getInstance().get_game_scene()->addChild(list.get());
    MMR_ListView_Plus(list.get(), ListView_Zillionaire_ShopItem, 1, ListData(std::vector<int>(2)));
    frames(2);
    ASSERT_EQ(list->getItems().size(), 2u);
    // Forms count rows from 1 while the list's items count from 0, so form 1 is item 0.
    EXPECT_EQ(UI_Zillionaire_ShopItem(1), list->getItems()[0]);
    EXPECT_EQ(UI_Zillionaire_ShopItem(2), list->getItems()[1]);
    EXPECT_TRUE(FindWidgetByName(list->getItems()[0], "Plan_Row"));
    EXPECT_TRUE(UpdateUI_Zillionaire_ShopItem(2));
    // Clearing the list through its table must also make the module forget its rows, so the same
    // update that succeeded above now reports false.
    Cls_MMR_ListView(list.get());
    EXPECT_FALSE(UpdateUI_Zillionaire_ShopItem(2)) << "closed through its table";
    list->removeFromParent();
}

}  // namespace
