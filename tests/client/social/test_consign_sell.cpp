// The stall and listing an item: the own listings paired into rows with the selection and its
// mark, take back, the add limit, the earnings, the tax line; the picker of sellable items,
// the reservation, the price dialog's watch, tax and buttons, and the tax itself.
#include <gtest/gtest.h>

#include "ConsignFixture.h"
#include "client/clan/ItemColor.h"
#include "client/frame/Colors.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/kit/RichTextSafety.h"
#include "client/social/ConsignList.h"
#include "client/social/ConsignSell.h"
#include "client/social/ConsignTax.h"
#include "client/support/LaidText.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// kNoTrade lies in the bag of the picker tests but is not offered there.
constexpr int64_t kMaterial = 973101, kSpecial = 973103, kTalisman = 973106, kNoTrade = 973108;

// Also the base of ConsignListTest, which uses open and mine to fill the stall while it tests the
// price dialog.
class ConsignSellTest : public testsupport::ConsignFixture {
protected:
    engine::Node* open() {
        engine::Node* root = UI_ConsignSell();
        push(root);
        return root;
    }
    static netData::stConsignGetMyItemRet mine(const std::vector<int64_t>& indices) {
        netData::stConsignGetMyItemRet m;
        // Price and id follow from the index, so a test can tell listings apart by their texts:
        // listing 5 costs 50. The ids lie above 2^53, so a trip through a double could lose their
        // low digits.
        for (int64_t i : indices)
            *m.add_items() = listing(i, kMaterial, "灵木" + std::to_string(i), 10 * i, 2,
                                     0x0123456789ABCDEFLL + i);
        return m;
    }
    // The made row widget of a row index.
    static engine::Widget* row(int index) { return UI_ConsignSell_Item(index, false); }
    // Row and direction count from 1, with 1 for the left half and 2 for the right, while the
    // model table counts from 0. The last argument picks the part: 0 touch, 1 icon, 2 name, 3
    // count, 4 frame, 5 price. So half(1, 2, 5) is the price on the right of the first row.
    static engine::Node* half(int index, int direction, int which) {
        const JiShou_HalfModel& m = JiShou_ItemModel[direction - 1];
        const int tags[] = {m.touch, m.icon, m.name, m.count, m.frame, m.price};
        return FindWidByTag(row(index), tags[which], kConsignSellRowLayout);
    }
    // The mark is a child of the half's touch area, found by its name. A half that cannot be found
    // counts as not marked.
    static bool marked(int index, int direction) {
        engine::Node* touch = half(index, direction, 0);
        return touch && touch->getChildByName("consign_mark");
    }
};

TEST_F(ConsignSellTest, OwnListingsPairIntoRowsSortedWithTheFirstSelectedAndMarked) {
    ASSERT_TRUE(open());
    EXPECT_EQ(UI_ConsignSell(), nullptr);
    // The refused second opening above adds no request, so the count stays at one.
    EXPECT_EQ(sentCount(11, 8), 1u);
    // The indices come out of order and are sorted before they are paired: 2 and 5 share the first
    // row, and 7 stands alone in the second.
    CallBack_11_9(mine({7, 2, 5}));
    // The row widgets are looked at only after some frames, as the rows are drawn later than the
    // list is stored.
    frames(10);
    const auto& rows = getJiShou_List();
    ASSERT_EQ(rows.size(), 2u);
    // The list counts its rows from 0, while the row helpers count from 1, so rows[0] is the
    // widget row 1.
    EXPECT_EQ(rows[0].tbl1->dwIndex, 2);
    EXPECT_EQ(rows[0].tbl2->dwIndex, 5);
    EXPECT_EQ(rows[1].tbl1->dwIndex, 7);
    EXPECT_FALSE(rows[1].tbl2.has_value());
    EXPECT_EQ(getJiShou_TotalItem()[0].i64ItemID, 0x0123456789ABCDEFLL + 2) << "64-bit id kept";
    EXPECT_FALSE(half(2, 2, 1)->isVisible()) << "the right half of an odd count is hidden";
    EXPECT_TRUE(half(2, 1, 1)->isVisible());
    EXPECT_EQ(getSlectedItem().ItemIndex, 2);
    EXPECT_TRUE(marked(1, 1));
    EXPECT_FALSE(marked(1, 2));
    EXPECT_FALSE(marked(2, 1));
    EXPECT_EQ(testsupport::laidWords(half(1, 2, 5)), "50");
    EXPECT_EQ(RichText_Unescape(testsupport::laidWords(half(1, 1, 2))), "灵木2");
}

TEST_F(ConsignSellTest, SelectingAHalfMovesTheMarkAndTakeBackSendsItsIndex) {
    ASSERT_TRUE(open());
    CallBack_11_9(mine({7, 2, 5}));
    frames(10);
    // The right half of the first row holds listing 5, and that index is what take back has to
    // send.
    tap(half(1, 2, 0));
    EXPECT_EQ(getSlectedItem().index, 1);
    EXPECT_EQ(getSlectedItem().Direction, 2);
    EXPECT_TRUE(marked(1, 2));
    EXPECT_FALSE(marked(1, 1));
    tap(widget(kConsignSellTakeBack));
    const auto sent = sentOf<netData::stConsignTakeMyItem>(11, 10);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dwindex(), 5);
    EXPECT_EQ(sent[0].dwgold(), 0);

    // A refusal shows 95000 plus the code and leaves the list alone. The listings change only when
    // the next own list arrives.
    netData::stConsignTakeMyItemRet refused;
    refused.set_bterrorcode(3);
    CallBack_11_11(refused);
    EXPECT_EQ(shown().back(), 95003);
    EXPECT_EQ(getJiShou_TotalItem().size(), 3u) << "the list waits for the next 11-9";

    // Listing 5, the selected one, is gone from this list. The selection goes back to the first
    // half and does not stay on a place that now holds listing 7.
    CallBack_11_9(mine({2, 7}));
    frames(10);
    EXPECT_EQ(getSlectedItem().index, 1);
    EXPECT_EQ(getSlectedItem().Direction, 1);
    EXPECT_EQ(getSlectedItem().ItemIndex, 2) << "a new list selects its first listing";
}

TEST_F(ConsignSellTest, AReadsListsSelectAtOnceAndTheRowsShowTheLastAtTheFrame) {
    ASSERT_TRUE(open());
    CallBack_11_9(mine({7, 2, 5}));
    frames(10);
    tap(half(1, 2, 0));
    // Two lists arrive with no frame between them, so the rows on screen are still those of the
    // first list when take back is tapped.
    CallBack_11_9(mine({9, 4}));
    CallBack_11_9(mine({8, 3, 6}));
    EXPECT_EQ(getSlectedItem().Direction, 1) << "each list selects its first listing at once";
    tap(widget(kConsignSellTakeBack));
    const auto sent = sentOf<netData::stConsignTakeMyItem>(11, 10);
    ASSERT_EQ(sent.size(), 1u);
    // Sorted, the last list is 3, 6, 8. Take back reads the selection and not the drawn rows, so
    // it sends 3 even though the screen still shows the old list.
    EXPECT_EQ(sent[0].dwindex(), 3) << "the last list's first listing, before the frame";
    frames(1);
    ASSERT_EQ(getJiShou_List().size(), 2u);
    // Listing 6 is the right half of the first row and costs 10 times its index.
    EXPECT_EQ(testsupport::laidWords(half(1, 2, 5)), "60") << "the rows of the last list";
    EXPECT_TRUE(marked(1, 1));
    EXPECT_EQ(getSlectedItem().ItemIndex, 3);
}

TEST_F(ConsignSellTest, TakeBackAndAddHaveTheirLimits) {
    ASSERT_TRUE(open());
    // No list has arrived yet, so nothing is selected: the call shows 96005 and sends nothing.
    consignTakeBack();
    EXPECT_EQ(shown().back(), 96005);
    EXPECT_EQ(sentCount(11, 10), 0u);
    // An empty own list is a valid answer. It gives no rows, and adding is still allowed.
    CallBack_11_9(mine({}));
    EXPECT_TRUE(getJiShou_List().empty());
    consignAdd();
    EXPECT_TRUE(GetVisibleUI_JiShou_Kjbg().value_or(false)) << "the picker opens below 20";
    CloseUI_JiShou_Kjbg();
    std::vector<int64_t> twenty;
    for (int i = 1; i <= 20; ++i) twenty.push_back(i);
    // Twenty listings are the limit itself, so adding is refused at 20 and not first at 21.
    CallBack_11_9(mine(twenty));
    consignAdd();
    EXPECT_EQ(shown().back(), 96006);
    EXPECT_FALSE(GetVisibleUI_JiShou_Kjbg().has_value());
}

TEST_F(ConsignSellTest, AnOwnListWhileClosedIsIgnoredAndClosingKeepsTheStall) {
    // The stall is not open, so the handler must drop the list instead of storing it for a later
    // opening.
    CallBack_11_9(mine({1, 2}));
    EXPECT_TRUE(getJiShou_TotalItem().empty());
    ASSERT_TRUE(open());
    CallBack_11_9(mine({1, 2, 3}));
    frames(5);
    tap(half(1, 2, 0));
    CloseUI_ConsignSell();
    // Closing keeps the listings but not the selection: the right half was tapped, and the
    // direction is back at 1.
    EXPECT_EQ(getJiShou_TotalItem().size(), 3u);
    EXPECT_EQ(getSlectedItem().Direction, 1) << "the teardown resets the selection";
    EXPECT_EQ(getJiShou_MainNode(), nullptr);
}

TEST_F(ConsignSellTest, EarningsWaitForTheStallAndGoWithACollection) {
    netData::stConsignLeaftMoneyRet money;
    money.set_leaftmoney(350);
    // The amount arrives with the stall closed, so it has to be kept until there is a window to
    // show it in.
    CallBack_11_17(money);
    EXPECT_EQ(sentCount(11, 8), 1u) << "a fresh own list is asked for";
    EXPECT_EQ(consignPendingEarnings(), 350);
    ASSERT_TRUE(open());
    ASSERT_TRUE(widget(kConsignSellEarnings)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(widget(kConsignSellEarningsAmount))->getString(), "350");
    tap(widget(kConsignSellCollect));
    EXPECT_EQ(sentCount(11, 27), 1u);
    netData::stGetMyMoneyRet got;
    // A result other than 0 is a refusal, so the amount stays on show and can be collected again.
    got.set_btret(2);
    CallBack_11_28(got);
    EXPECT_TRUE(widget(kConsignSellEarnings)->isVisible()) << "a refusal changes nothing";
    got.set_btret(0);
    CallBack_11_28(got);
    EXPECT_FALSE(widget(kConsignSellEarnings)->isVisible());
    // Opening the stall anew proves that the amount itself was cleared and not merely its widget
    // hidden, since opening shows an amount that is still pending.
    CloseUI_ConsignSell();
    ASSERT_TRUE(open());
    EXPECT_FALSE(widget(kConsignSellEarnings)->isVisible());
    CallBack_11_41();
}

TEST_F(ConsignSellTest, TheTaxLineReadsTheVipRowOrTen) {
    struct Case {
        int64_t vip;
        const char* percent;
    };
    // Level 99 has no row and falls back to 10 percent, while levels 3 and 10 read 7 and 3 from
    // theirs.
    for (const Case c : {Case{0, "10"}, Case{3, "7"}, Case{10, "3"}, Case{99, "10"}}) {
        role()->viplvl = c.vip;
        // The stall is built anew for each level because the line is checked right after opening.
        // Without the close, UI_ConsignSell would give null.
        CloseUI_ConsignSell();
        ASSERT_TRUE(open());
        EXPECT_EQ(testsupport::laidWords(widget(kConsignSellTaxLine)),
                  std::string("当前物品卖出时扣除交易税:") + c.percent + "% 提升Vip等级可降低交易税")
            << c.vip;
    }
    EXPECT_EQ(testsupport::laidWords(widget(kConsignSellNotice)), kConsignOfflineNotice);
    // The green run with the number must begin exactly where the orange opening run ends. The
    // expected place is added up from the lengths of that run's parts, so it holds whatever the
    // colour strings are.
    EXPECT_EQ(consignSellTaxLine(7).find("</F1,19," + std::string(g_rich_color.Green) + ",noneF/>7"),
              std::string("</F1,19,").size() + std::string(g_rich_color.Orange).size() +
                  std::string(",noneF/>当前物品卖出时扣除交易税:").size());
}

TEST(ConsignTaxTest, TheTaxIsTheCeilingOfTheDoubleProductAndOneUpToTen) {
    struct Case {
        int64_t price, percent, tax;
    };
    // The product is taken in doubles and rounded up, and the odd results belong to the rule: 100
    // times 0.07 comes out a hair above 7 and gives 8, and 200 gives 15, while 1000 gives exactly
    // 70. Whole-number arithmetic would turn the 8 into 7. Prices up to 10, even 0, are taxed 1.
    const Case cases[] = {{0, 10, 1},     {1, 10, 1},     {10, 10, 1},       {11, 10, 2},
                          {12, 10, 2},    {100, 7, 8},    {100, 10, 10},     {101, 10, 11},
                          {200, 7, 15},   {1000, 7, 70},  {9999999, 10, 1000000},
                          {9999999, 3, 300000}, {57, 9, 6}, {300, 3, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(Calculate_TradeTax(c.price, c.percent), c.tax) << c.price << " at " << c.percent;
}

TEST(ConsignTaxTest, APriceIsADecimalNumberAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Spaces around the number, a sign and a bare point at either end are accepted. Hex and
    // exponents are refused although strtod would read them, and so is text left over after the
    // digits, as in 12a. No value is kept apart from 0, which is a number.
    const Case cases[] = {{"12", 12},   {"12.7", 12.7}, {" 3 ", 3},          {"-4", -4},
                          {"+5", 5},    {".5", 0.5},    {"7.", 7},           {"", std::nullopt},
                          {"abc", std::nullopt},        {"12a", std::nullopt}, {"0x10", std::nullopt},
                          {"1e3", std::nullopt},        {"1 2", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(consignPriceNumber(c.text), c.value) << c.text;
}

class ConsignListTest : public ConsignSellTest {
protected:
    void SetUp() override {
        // The base sets up first, since the items below are stored into the state it prepares.
        ConsignSellTest::SetUp();
        // The ids differ only in their last digits and are far above 2^53. As doubles they would
        // all become the same number, so any loss on the way shows up as the wrong item.
        stored(0x7FFF000000000001LL, kMaterial, ItemDef::LOC.BAG, 5, 25);
        stored(0x7FFF000000000002LL, kTalisman, ItemDef::LOC.BAG, 2);
        stored(0x7FFF000000000003LL, kSpecial, ItemDef::LOC.BAG, 1, 1, 1);  // bound
        // Slot 0 comes before the other bag items, so this item would head the picker if it were
        // offered by mistake.
        stored(0x7FFF000000000004LL, kNoTrade, ItemDef::LOC.BAG, 0);
        stored(0x7FFF000000000005LL, kMaterial, 2, 0);  // warehouse
    }
    static engine::EditBox* input() { return dynamic_cast<engine::EditBox*>(widget(kSJiaInput)); }
    static std::string priceLabel() {
        return dynamic_cast<engine::Text*>(widget(kSJiaPrice))->getString();
    }
    // Cuts out the number between the two brackets. The opening bracket is several bytes long, so
    // its full size is skipped, and the line must hold both brackets.
    static std::string taxShown() {
        const std::string words = testsupport::laidWords(widget(kSJiaTaxLine));
        const std::string open = "【", close = "】";
        const size_t a = words.find(open) + open.size();
        return words.substr(a, words.find(close) - a);
    }
    // The dialog opens through a successful 11-13 answer, as in play, and not by a direct call. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    void openDialog(int64_t id) {
        netData::stConsignAddItemRet ok;
        ok.set_bterrorcode(0);
        ok.set_i64id(id);
        CallBack_11_13(ok);
        ASSERT_TRUE(GetVisibleUI_JiShou_SJia().value_or(false));
    }
    // The dialog looks at the input once a frame, so the new price, label and tax can be read only
    // after a frame has run.
    void enter(const std::string& text) {
        input()->setText(text);
        frames(1);
    }
};

TEST_F(ConsignListTest, ThePickerOffersTheTradeableBagItemsFirstInSlotOrder) {
    push(UI_JiShou_Kjbg());
    CBagPackage* grid = consignPickerGrid();
    ASSERT_TRUE(grid);
    ASSERT_FALSE(grid->rows().empty());
    // Slot 2 comes before slot 5. The bound item, the one that cannot be traded and the one in the
    // warehouse are left out, so the third cell is already empty.
    EXPECT_EQ(grid->rows()[0][0], 0x7FFF000000000002LL);
    EXPECT_EQ(grid->rows()[0][1], 0x7FFF000000000001LL);
    EXPECT_EQ(grid->rows()[0][2], kGridEmpty);
    // Eight rows of five are the 40 cells of the bag, so the grid keeps its size however few items
    // are offered.
    EXPECT_EQ(grid->rows().size(), 8u) << "as many cells as the bag, five to a row";
    frames(3);
    // Slots count from 1 here, so slot 2 is rows()[0][1], the stack of 25. The tap asks for a
    // reservation and does not open the dialog itself.
    tap(grid->slotOf(2));
    const auto sent = sentOf<netData::stConsignAddItem>(11, 12);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].i64id(), 0x7FFF000000000001LL) << "the 64-bit id bit for bit";
    tap(widget(kJiShouKjbgClose));
    EXPECT_FALSE(GetVisibleUI_JiShou_Kjbg().has_value());
    // Closing the picker is not a withdrawal, so no 11-14 goes out.
    EXPECT_EQ(sentCount(11, 14), 0u);
}

TEST_F(ConsignListTest, AReservationRefusalShowsItsCodeAndNoDialog) {
    netData::stConsignAddItemRet refused;
    refused.set_bterrorcode(2);
    // The id names an item that could be listed, so it is the code alone that keeps the dialog
    // away.
    refused.set_i64id(0x7FFF000000000001LL);
    CallBack_11_13(refused);
    EXPECT_EQ(shown().back(), 95002);
    EXPECT_FALSE(GetVisibleUI_JiShou_SJia().has_value());
    EXPECT_EQ(UI_JiShou_SJia(0x7FFF000000000005LL), nullptr) << "a warehouse item opens nothing";
}

TEST_F(ConsignListTest, TheDialogDrawsTheItemAndWatchesThePrice) {
    openDialog(0x7FFF000000000002LL);
    EXPECT_FALSE(widget(kSJiaMinus)->isVisible());
    EXPECT_FALSE(widget(kSJiaPlus)->isVisible());
    auto* name = dynamic_cast<engine::Text*>(widget(kSJiaName));
    EXPECT_EQ(name->getString(), "紫金葫芦");
    EXPECT_EQ(name->getColor(), g_color.Red);
    EXPECT_EQ(priceLabel(), "0");
    // An untouched price of 0 already shows a tax of 1, the least that Calculate_TradeTax gives.
    EXPECT_EQ(taxShown(), "1");
    EXPECT_EQ(input()->getText(), "");
    struct Step {
        const char* text;
        int64_t price;
        const char* label;
        const char* tax;
    };
    // The order of the steps matters. 12.7 is cut to 12, whose tax of 1.2 rounds up to 2. The text
    // abc and -3 set the price to 0 but leave the label and tax of the step before, 11 and 2, on
    // show.
    const Step steps[] = {{"12.7", 12, "12", "2"},   {"10", 10, "10", "1"},     {"11", 11, "11", "2"},
                          {"abc", 0, "11", "2"},     {"-3", 0, "11", "2"},      {"100", 100, "100", "10"},
                          {"9999999", 9999999, "9999999", "1000000"}};
    for (const Step& s : steps) {
        enter(s.text);
        EXPECT_EQ(consignDialogPrice(), s.price) << s.text;
        EXPECT_EQ(priceLabel(), s.label) << s.text;
        EXPECT_EQ(taxShown(), s.tax) << s.text;
    }
    // One above the highest price of 9999999: the input is emptied, the price goes to 0 and 96007
    // is shown.
    enter("10000000");
    EXPECT_EQ(consignDialogPrice(), 0);
    EXPECT_EQ(input()->getText(), "");
    EXPECT_EQ(shown().back(), 96007);
    // The text is not a number, so the price is 0 and listing is refused with 96003 before
    // anything is sent.
    enter("abc");
    consignListItem();
    EXPECT_EQ(shown().back(), 96003);
    EXPECT_EQ(sentCount(11, 4), 0u);
}

TEST_F(ConsignListTest, ListingSendsTheWholeStackAndItsAnswerClosesTheDialog) {
    // The picker stays open under the dialog, so the test can see what the answer does to it.
    push(UI_JiShou_Kjbg());
    openDialog(0x7FFF000000000001LL);
    enter("30");
    tap(widget(kSJiaList));
    const auto sent = sentOf<netData::stConsignSellItem>(11, 4);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].i64id(), 0x7FFF000000000001LL);
    EXPECT_EQ(sent[0].dwprice(), 30);
    // The player enters only a price. The count is the whole stack of 25 stored in SetUp.
    EXPECT_EQ(sent[0].dwcount(), 25);
    EXPECT_EQ(sent[0].dwpriceg(), 0);
    netData::stConsignSellItemRet answer;
    // A refusal shows 95006 and leaves the dialog open.
    answer.set_bterrorcode(6);
    CallBack_11_5(answer);
    EXPECT_EQ(shown().back(), 95006);
    EXPECT_TRUE(GetVisibleUI_JiShou_SJia().value_or(false));
    // The listed stack leaves the bag before the answer arrives. The handler then looks for what
    // can still be sold and finds the talisman, so the picker stays open.
    Item_Delete(0x7FFF000000000001LL);
    answer.set_bterrorcode(0);
    CallBack_11_5(answer);
    EXPECT_FALSE(GetVisibleUI_JiShou_SJia().has_value());
    EXPECT_EQ(consignDialogPrice(), 0);
    EXPECT_TRUE(GetVisibleUI_JiShou_Kjbg().value_or(false)) << "one sellable item is left";
    // A listing that succeeded uses up the reservation, so closing the dialog this way must not
    // send a withdrawal.
    EXPECT_EQ(sentCount(11, 14), 0u);
    Item_Delete(0x7FFF000000000002LL);
    // Only the bound item and this one are left in the bag. The dialog is opened merely to have
    // one for the answer to close, and with nothing to offer the picker closes too.
    openDialog(0x7FFF000000000004LL);
    enter("5");
    CallBack_11_5(answer);
    EXPECT_FALSE(GetVisibleUI_JiShou_Kjbg().has_value()) << "nothing sellable is left";
}

TEST_F(ConsignListTest, CancelAndCloseWithdrawAndAFullStallClosesWithoutWithdrawing) {
    push(UI_JiShou_Kjbg());
    openDialog(0x7FFF000000000001LL);
    tap(widget(kSJiaCancel));
    // Leaving the dialog without listing has to give the reservation back with 11-14. The cross
    // does the same as the cancel button, so the count grows by one each time.
    EXPECT_EQ(sentCount(11, 14), 1u);
    EXPECT_FALSE(GetVisibleUI_JiShou_SJia().has_value());
    EXPECT_TRUE(GetVisibleUI_JiShou_Kjbg().value_or(false));
    openDialog(0x7FFF000000000001LL);
    tap(widget(kSJiaClose));
    EXPECT_EQ(sentCount(11, 14), 2u);

    ASSERT_TRUE(open());
    std::vector<int64_t> twenty;
    for (int i = 1; i <= 20; ++i) twenty.push_back(i);
    // The stall fills up to its limit while the picker flow is still under way, so the limit has
    // to be checked again when the item is listed.
    CallBack_11_9(mine(twenty));
    openDialog(0x7FFF000000000001LL);
    // The price is valid, so the full stall is the one reason left for the refusal.
    enter("30");
    consignListItem();
    EXPECT_EQ(shown().back(), 96004);
    EXPECT_FALSE(GetVisibleUI_JiShou_SJia().has_value());
    // The count is still the two withdrawals from above, so this close differs from cancel: it
    // sends neither a withdrawal nor a listing.
    EXPECT_EQ(sentCount(11, 14), 2u);
    EXPECT_EQ(sentCount(11, 4), 0u);
}

}  // namespace
