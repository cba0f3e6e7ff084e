// The split, sell, compose and batch-use dialogs on their real layouts and the sample items:
// the bounds and their messages, the requests they send, and what opens nothing.
#include <gtest/gtest.h>

#include "BagDialogsFixture.h"
#include "about_trade.pb.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemStore.h"
#include "client/shop/ShopSale.h"
#include "client/support/TapWidget.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The location given both to the wire items and to the list message that carries them.
constexpr int kBag = 3;
constexpr int64_t kShard = 939001;      // 3 compose into the stacking 939002
constexpr int64_t kPage = 939003;       // 5 compose into 939004, which does not stack
constexpr int64_t kPurse = 939005;      // batch use
constexpr int64_t kZeroRecipe = 939006; // a recipe that needs 0 sources

class BagDialogsTest : public testsupport::BagDialogsFixture {
protected:
    void SetUp() override {
        BagDialogsFixture::SetUp();
        // The dialogs are built from these layouts, so they are loaded before a test opens one;
        // each file must yield exactly one layout.
        loadLayouts({{"item_split.json", 1}, {"sell_dialog.json", 1}, {"compose.json", 1},
                     {"batch_use.json", 1}});
    }
    void TearDown() override {
        // The open dialogs are dropped while the game scene they were pushed on still exists,
        // since the base class then resets the director.
        resetBagDialogs();
        BagDialogsFixture::TearDown();
    }
    // The UI_ functions only build a dialog and return its root, or null when they refuse; PushUI
    // puts it on the screen. A refusal where a dialog was expected fails here.
    static void push(engine::Node* root) {
        ASSERT_TRUE(root);
        PushUI(root);
    }
    // A node that is not a text gives a readable placeholder, so the comparison fails with a
    // message instead of a crash.
    static std::string label(engine::Node* root, int tag) {
        auto* text = dynamic_cast<engine::Text*>(FindWidByTag(root, tag));
        return text ? text->getString() : "(no label)";
    }
    static engine::Widget* widget(engine::Node* root, int tag) {
        return dynamic_cast<engine::Widget*>(FindWidByTag(root, tag));
    }
    // Reads the queue and empties it, so that each step is compared with its own messages only.
    std::vector<int> takeShown() {
        std::vector<int> out = shown();
        resetSysMsg();
        return out;
    }
};

// Steps within a case build on each other: the count is what the dialog holds after the tap,
// starting from 1.
TEST_F(BagDialogsTest, SplitKeepsItsCountBetweenOneAndTheStackLessOne) {
    struct Step {
        int tag;
        int64_t count;
        std::vector<int> messages;
    };
    struct Case {
        int stack;
        bool tens;
        std::vector<Step> steps;
    };
    // A stack of 2 allows only 1, so both directions are refused. With 10, plus ten from 1 would
    // be 11 and is cut to 9 with a message. With 20, minus ten from 5 falls to 1 silently, and
    // only the next tap, made at 1 already, brings the message.
    const Case cases[] = {
        {2, false, {{kSplitPlus1Tag, 1, {kSplitAtMostMsg}}, {kSplitMinus1Tag, 1, {kSplitAtLeastOneMsg}}}},
        {9, false, {{kSplitPlus1Tag, 2, {}}, {kSplitPlus1Tag, 3, {}}}},
        {10, true, {{kSplitPlus10Tag, 9, {kSplitAtMostMsg}}, {kSplitMinus1Tag, 8, {}}}},
        {20, true, {{kSplitPlus1Tag, 2, {}}, {kSplitPlus1Tag, 3, {}}, {kSplitPlus1Tag, 4, {}},
                    {kSplitPlus1Tag, 5, {}}, {kSplitMinus10Tag, 1, {}},
                    {kSplitMinus10Tag, 1, {kSplitAtLeastOneMsg}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack);
        list(kBag, {wire(101, kShard, kBag, c.stack)});
        push(UI_ItemSplit(Item_GetItem(101)));
        engine::Node* root = ItemSplit_Root();
        EXPECT_EQ(label(root, kSplitStackTag), "道具数量: " + std::to_string(c.stack));
        EXPECT_EQ(label(root, kSplitNameTag), "灵石碎片");
        // The ten buttons take touches from a stack of 10 on: off at 9, on at 10.
        for (int tag : {kSplitMinus10Tag, kSplitPlus10Tag}) {
            EXPECT_EQ(widget(root, tag)->isTouchEnabled(), c.tens) << tag;
        }
        EXPECT_EQ(*ItemSplit_Count(), 1);
        for (const Step& s : c.steps) {
            if (!c.tens && (s.tag == kSplitPlus10Tag || s.tag == kSplitMinus10Tag)) continue;
            testsupport::tapWidget(root, s.tag);
            EXPECT_EQ(*ItemSplit_Count(), s.count) << s.tag;
            EXPECT_EQ(label(root, kSplitCountTag), std::to_string(s.count));
            EXPECT_EQ(takeShown(), s.messages) << s.tag;
        }
        // Only one split dialog may be open, so without this the next case would get a null root.
        CloseUI_ItemSplit();
    }
}

TEST_F(BagDialogsTest, SplitConfirmClosesAndSendsTheCountCancelSendsNothing) {
    list(kBag, {wire(101, kShard, kBag, 6)});
    push(UI_ItemSplit(Item_GetItem(101)));
    EXPECT_FALSE(UI_ItemSplit(Item_GetItem(101))) << "one split dialog at a time";
    testsupport::tapWidget(ItemSplit_Root(), kSplitPlus1Tag);
    testsupport::tapWidget(ItemSplit_Root(), kSplitPlus1Tag);
    // Drops what was sent before, so that the request read below comes from the confirm tap.
    socket.clear();
    testsupport::tapWidget(ItemSplit_Root(), kSplitConfirmTag);
    EXPECT_FALSE(ItemSplit_Root());
    auto sent = socket.last<netData::stCretSplitItem>(make_cmd(3, 15));
    EXPECT_EQ(sent.i64id(), 101);
    // Two plus taps from the starting 1 make 3.
    EXPECT_EQ(sent.ncount(), 3);

    // No reply was fed after the split, so item 101 is still stored and can be opened again.
    push(UI_ItemSplit(Item_GetItem(101)));
    EXPECT_EQ(*ItemSplit_Count(), 1) << "each opening starts at 1";
    socket.clear();
    testsupport::tapWidget(ItemSplit_Root(), kSplitCancelTag);
    EXPECT_FALSE(ItemSplit_Root());
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_FALSE(UI_ItemSplit(nullptr));
}

TEST_F(BagDialogsTest, SellShowsTheTappedStackAndSellsItOnConfirm) {
    // Two stacks of one template, 37 shards together, so a label showing the total could not pass
    // for the stack of 7.
    list(kBag, {wire(201, kShard, kBag, 7), wire(202, kShard, kBag, 30, 0, 1),
                wire(203, testsupport::kHelmet, kBag, 1, 0, 2)});
    push(UI_SellWnd(201));
    EXPECT_EQ(label(SellWnd_Root(), kSellStackTag), "本组剩余：7") << "the stack, not the total";
    EXPECT_EQ(label(SellWnd_Root(), kSellNameTag), "灵石碎片");
    // Unlike the split dialog, the sell dialog accepts a second opening while the first is up, and
    // the confirm below then sells 202, not 201.
    push(UI_SellWnd(202));
    EXPECT_EQ(label(SellWnd_Root(), kSellStackTag), "本组剩余：30") << "a second opening replaces";
    socket.clear();
    testsupport::tapWidget(SellWnd_Root(), kSellConfirmTag);
    EXPECT_FALSE(SellWnd_Root());
    EXPECT_EQ(socket.last<netData::stRapidSell>(make_cmd(4, 38)).i64itemid(), 202);

    // Equipment is refused before the request; an unknown id sends nothing.
    socket.clear();
    // Called directly, without a dialog, to reach the checks of the request itself. The single
    // message expected below belongs to 203; the unknown 999 leaves none.
    g_sendMsgSellItem(203);
    g_sendMsgSellItem(999);
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_EQ(shown(), std::vector<int>{kSaleEquipRefusedMsg});
    EXPECT_FALSE(UI_SellWnd(std::nullopt));
    EXPECT_FALSE(UI_SellWnd(999));
}

TEST_F(BagDialogsTest, ComposeAllAsksForWholeResultsAndAtLeastOne) {
    struct Case {
        int have;
        int32_t asked;
    };
    // The recipe needs 3.
    for (const Case c : {Case{7, 2}, Case{3, 1}, Case{2, 1}, Case{10, 3}}) {
        SCOPED_TRACE(c.have);
        // The same item id returns with a new size, and the have/3 label shows that the case's
        // stack replaced the one before.
        list(kBag, {wire(301, kShard, kBag, c.have)});
        push(UI_composeView(kShard));
        EXPECT_EQ(label(composeView_Root(), kComposeCountTag),
                  std::to_string(c.have) + "/3");
        EXPECT_EQ(label(composeView_Root(), kComposeChanceTag), "成功率：80%");
        EXPECT_EQ(label(composeView_Root(), kComposeNameTag), "玄铁");
        socket.clear();
        testsupport::tapWidget(composeView_Root(), kComposeAllTag);
        EXPECT_FALSE(composeView_Root());
        auto sent = socket.last<netData::stBatchExchangeItem>(make_cmd(4, 106));
        // The request names the source by template id, not by item id 301.
        EXPECT_EQ(sent.m_unsrcitemid(), kShard);
        EXPECT_EQ(sent.m_undestitemnum(), c.asked);
        // The source stays remembered after the dialog has closed.
        EXPECT_EQ(g_getComposeItemId(), kShard);
    }
}

TEST_F(BagDialogsTest, ComposeOneStaysOpenAndShowsTheReplysRest) {
    // Nothing has been composed yet in this test, so there is no remembered source.
    EXPECT_FALSE(g_getComposeItemId());
    list(kBag, {wire(301, kShard, kBag, 7)});
    push(UI_composeView(kShard));
    EXPECT_EQ(g_composeItemModelId(), kShard);
    // The pointer is kept across the reply, so the later checks also show that the same text node
    // is updated in place.
    auto* count = dynamic_cast<engine::Text*>(FindWidByTag(composeView_Root(), kComposeCountTag));
    ASSERT_TRUE(count);
    // 7 owned of 3 needed is enough, hence green. The shared colours have no alpha, so 255 is
    // added for the comparison.
    EXPECT_EQ(count->getTextColor(), (engine::Color4B{g_color.Green.r, g_color.Green.g, g_color.Green.b, 255}));
    socket.clear();
    testsupport::tapWidget(composeView_Root(), kComposeOneTag);
    ASSERT_TRUE(composeView_Root());
    EXPECT_EQ(socket.last<netData::stBatchExchangeItem>(make_cmd(4, 106)).m_undestitemnum(), 1);

    netData::stExchangeItemResult reply;
    reply.set_m_unresult(0);
    reply.set_m_unnum(1);
    // One compose from 7 would leave 4, and the store still holds 7. A rest of 2 matches neither,
    // so the label can only have taken it from the reply; being below 3, it also turns the text
    // red.
    reply.set_m_restnum(2);
    socket.feed(make_cmd(4, 105), reply);
    frames(1);
    EXPECT_EQ(count->getString(), "2/3");
    EXPECT_EQ(count->getTextColor(), (engine::Color4B{g_color.Red.r, g_color.Red.g, g_color.Red.b, 255}));
    EXPECT_EQ(shown(), std::vector<int>{kComposeSuccessMsg});
    testsupport::tapWidget(composeView_Root(), kComposeCloseTag);
    EXPECT_FALSE(composeView_Root());
    // A late update after closing must return without touching the widgets that are gone.
    UpdateUI_composeView(5);  // closed: nothing
}

TEST_F(BagDialogsTest, TheResultsNameTakesTheColourOfItsKind) {
    struct Case {
        int64_t source;
        int quality;  // whose colour the name shows
    };
    // In the first two cases the item quality and the equipment row differ, so a name coloured
    // from the wrong source would not match.
    const Case cases[] = {
        {966001, 5},  // a treasure by its item quality, not its equipment row's 2
        {966003, 4},  // equipment by its equipment row, not its item quality 1
        {kShard, 2},  // anything else by its item quality
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        list(kBag, {wire(301, c.source, kBag, 4)});
        push(UI_composeView(c.source));
        auto* name = dynamic_cast<engine::Text*>(FindWidByTag(composeView_Root(), kComposeNameTag));
        ASSERT_TRUE(name);
        const engine::Color3B colour = g_quality_color[c.quality].value();
        EXPECT_EQ(name->getTextColor(), (engine::Color4B{colour.r, colour.g, colour.b, 255}));
        CloseUI_composeView();
    }
}

TEST_F(BagDialogsTest, ComposeAllOfANonStackingResultOnlyShowsItsMessage) {
    // 12 pages would cover two results at 5 each, so it is the result that does not stack, and not
    // a short stock, that stops the request.
    list(kBag, {wire(301, kPage, kBag, 12)});
    push(UI_composeView(kPage));
    socket.clear();
    testsupport::tapWidget(composeView_Root(), kComposeAllTag);
    EXPECT_TRUE(composeView_Root()) << "the grey button stays tappable and the dialog open";
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_EQ(shown(), std::vector<int>{kComposeNoStackMsg});
}

TEST_F(BagDialogsTest, ComposeWithoutARecipeOrWithANeedBelowOneOpensNothing) {
    EXPECT_FALSE(UI_composeView(std::nullopt));
    EXPECT_FALSE(UI_composeView(kPurse));
    // The log tells the two refusals apart, as both return the same null root.
    EXPECT_TRUE((log.count("has no recipe") > 0));
    // Compose-all derives its number from stock divided by need, so a need of 0 must be turned
    // away before the dialog opens.
    EXPECT_FALSE(UI_composeView(kZeroRecipe));
    EXPECT_TRUE((log.count("needs 0 sources") > 0));
    EXPECT_FALSE(composeView_Root());
}

TEST_F(BagDialogsTest, BatchUseCountsEveryStackAndSendsTheTappedOne) {
    // Three stacks of one template: 20 + 20 + 5 = 45 owned, which is also the count the dialog
    // starts with.
    list(kBag, {wire(401, kPurse, kBag, 20), wire(402, kPurse, kBag, 20, 0, 1),
                wire(403, kPurse, kBag, 5, 0, 2)});
    push(UI_BatchUseView(402));
    EXPECT_FALSE(UI_BatchUseView(401)) << "one at a time";
    engine::Node* root = BatchUseView_Root();
    EXPECT_EQ(label(root, kBatchOwnedTag), "已拥有：45");
    EXPECT_EQ(*BatchUseView_Count(), 45);
    struct Step {
        int tag;
        int64_t count;
    };
    // The taps run on one dialog and each starts from the count before it. Plus at 45 and minus at
    // 1 leave the count where it is; the last step leaves 44 for the removal below.
    for (const Step s : {Step{kBatchPlus1Tag, 45}, Step{kBatchMinTag, 1}, Step{kBatchMinus1Tag, 1},
                         Step{kBatchPlus1Tag, 2}, Step{kBatchMaxTag, 45}, Step{kBatchMinus1Tag, 44}}) {
        testsupport::tapWidget(root, s.tag);
        EXPECT_EQ(*BatchUseView_Count(), s.count) << s.tag;
        EXPECT_EQ(label(root, kBatchCountTag), std::to_string(s.count));
    }
    // A stack leaving the bag lowers the chosen count on the next redraw.
    remove(401, kBag);
    // 45 - 20 leaves 25 owned, so the chosen 44 is cut to 25. The test asks for the redraw itself
    // after the removal.
    UpdateUI_BatchUseView();
    EXPECT_EQ(*BatchUseView_Count(), 25);
    socket.clear();
    testsupport::tapWidget(root, kBatchConfirmTag);
    EXPECT_FALSE(BatchUseView_Root());
    auto sent = socket.last<netData::stBatchUseItem>(make_cmd(3, 63));
    EXPECT_EQ(sent.nitemid(), 402);
    // The count may exceed the tapped stack: 402 holds 20, but 25 are sent under its id, since the
    // limit is the total over the stacks.
    EXPECT_EQ(sent.nitemnum(), 25);
    EXPECT_FALSE(UI_BatchUseView(std::nullopt));
    EXPECT_FALSE(UI_BatchUseView(999));
}

}  // namespace
