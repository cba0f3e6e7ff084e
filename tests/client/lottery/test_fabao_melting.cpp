// The melting and exchange tabs: the entry order, the quality switches, the totals and the
// day line, the melt request with the stacks' 64-bit ids and its refusals; the offers by
// sub-tab, compose or exchange, the price colour, the refresh of the offer acted on, and the
// sub-tab kept for the run.
#include <gtest/gtest.h>

#include "LotteryFixture.h"
#include "about_activities.pb.h"
#include "about_activities_4.pb.h"
#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/items/BagDialogs.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoMelting.h"

using namespace client;
using namespace lotterytest;

namespace {

// Follows talismans through the lottery's two side tabs: melting turns bag stacks into essence,
// and the exchange spends essence on offers or composes fragments. Tests fill the bag, open the
// lottery on tab 2 or 3, and run some frames before they read list rows. Replies are fed to the
// callbacks or the socket, and the checks compare the shared talisman state with the texts.
// Changing the bag or that state directly does not redraw a tab; an update call or a reply does.
constexpr const char* kMelting = "法宝抽奖05";
constexpr const char* kExchange = "法宝抽奖02";
// An id past the range a double keeps exactly.
constexpr int64_t kBigId = (int64_t{1} << 60) + 1;

// Starts each test with a 28-48 already taken in, so the day's essence stands at 100 of 1000 and
// the owned essence at 150 unless a test overrides them.
class FaBaoMeltingTest : public LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        prizeInfo(0, 0);
    }
    void TearDown() override {
        CloseUI_composeView();
        CloseUI_FaBao_Lottery();
        LotteryFixture::TearDown();
    }
    // Reads the list's entries and not its widgets, so it needs no rows to be built.
    static std::vector<int64_t> order() {
        std::vector<int64_t> out;
        for (const FaBaoMeltingEntry& e : faBaoMeltingEntries()) out.push_back(e.id);
        return out;
    }
    // Rows are counted from 1, in the order that order() gives.
    static engine::Widget* row(int index) {
        return ListView_FaBao_MeltingItems().CreateFUN(index, false);
    }
    static bool checked(int index) { return FindWidByTag(row(index), kFBMRowCheck, kFBMeltingRowLayout)->isVisible(); }
    // The ids of the last melt request in the order sent, kept as 64-bit integers so that a
    // rounded id would show.
    static std::vector<int64_t> melted(const testsupport::CapturingSocket& s) {
        const auto m = s.last<netData::stQueryFBRL>(make_cmd(28, 56));
        return {m.items().begin(), m.items().end()};
    }
};

TEST_F(FaBaoMeltingTest, EntriesListFragmentsFirstThenByQualityAndFewestPieces) {
    // The stacks go in unsorted, and the scroll is no talisman, so it must be missing from the
    // list as well.
    bag({{1, kPurple, 1}, {2, kGreen, 1}, {3, kGreen, 1}, {kBigId, kBlueFragment, 3}, {5, kGreenFragment, 4},
         {6, kRed, 1}, {7, kPlain, 1}, {8, kScroll, 1}, {9, kBlue, 1}, {10, kGreenFragment, 1}});
    open(2);
    // Green fragments: 5 pieces in two stacks; blue fragments 3; green talismans 2 stacks.
    EXPECT_EQ(order(), (std::vector<int64_t>{5, 10, kBigId, 2, 3, 9, 1})) << "qualities 5 and 0 are not listed";
    frames(10);
    // Row 3 is the stack of 3 blue fragments, worth 10 essence a piece.
    EXPECT_EQ(textOf(FindWidByTag(row(3), kFBMRowEssence, kFBMeltingRowLayout)), "获得精华:30");
    EXPECT_EQ(textOf(FindWidByTag(row(3), kFBMRowName, kFBMeltingRowLayout)), "碧水法宝碎片");
    EXPECT_EQ(text(kMelting, kFBMTotal), "0");
    EXPECT_EQ(text(kMelting, kFBMDayLine), "100/1000");

    // With nothing chosen the press is answered by a message and no request leaves.
    press(kMelting, kFBMMelt);
    EXPECT_EQ(shown(), std::vector<int>{kFBNothingChosenMsg});
    EXPECT_EQ(socket.count(make_cmd(28, 56)), 0);
}

TEST_F(FaBaoMeltingTest, SwitchesChooseAQualityAndAMeltSendsTheChosenIdsWhole) {
    // Listed as the green fragments, the green talismans 2 and 4, then the blue 3: rows 1 to 3 are
    // green and row 4 is blue.
    bag({{kBigId, kGreenFragment, 2}, {2, kGreen, 1}, {3, kBlue, 2}, {4, kGreen, 3}});
    open(2);
    frames(10);
    press(kMelting, kFBMSwitch[0]);  // green
    EXPECT_TRUE(at(kMelting, kFBMSwitchMark[0])->isVisible());
    EXPECT_TRUE(checked(1));
    EXPECT_TRUE(checked(2));
    EXPECT_FALSE(checked(4));
    // Essence counts by pieces: 2 fragments at 5, then 1 and 3 green talismans at 50, together
    // 210.
    EXPECT_EQ(text(kMelting, kFBMTotal), std::to_string(2 * 5 + 50 + 3 * 50));
    // By hand: the switch stays; a second tap on it unchooses every green.
    press(kMelting, kFBMSwitch[1]);
    // Takes a list position, not an id; position 2 happens to hold id 2.
    g_setStatusItem(2, false);
    EXPECT_TRUE(at(kMelting, kFBMSwitchMark[0])->isVisible());
    EXPECT_FALSE(checked(2));
    auto* preview = at(kMelting, kFBMPreview)->getChildByTag(kFBMPreviewCellTag);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(dynamic_cast<CBagCell*>(preview)->modelId(), kBlue) << "the last chosen in list order";
    socket.clear();
    press(kMelting, kFBMMelt);
    EXPECT_EQ(melted(socket), (std::vector<int64_t>{kBigId, 4, 3})) << "list order, ids bit for bit";
    // The green mark is still on, so this tap unchooses rows 1 and 3, although row 2 had already
    // been taken out by hand.
    press(kMelting, kFBMSwitch[0]);
    EXPECT_FALSE(checked(1));
    EXPECT_FALSE(checked(3));
    EXPECT_FALSE(at(kMelting, kFBMSwitchMark[0])->isVisible());
    EXPECT_TRUE(checked(4)) << "the blue switch's choice stays";

    // A stack gone from the bag counts 0.
    remove(3, LOC.BAG);
    UpdateUI_FaBao_Melting();
    EXPECT_EQ(text(kMelting, kFBMTotal), "0");

    // The reply: essence counted in, the list built again from the bag, nothing chosen.
    netData::stQueryFBRL_Ret ok;
    // Success is 1 in the melt reply, whereas the exchange reply uses 0.
    ok.set_errorcode(1);
    ok.set_gotcream(210);
    CallBack_28_57(ok);
    // 100 from the opening state and the 210 just gained.
    EXPECT_EQ(FaBao_Info.fbcreamday, 310);
    // Only stack 3 is gone, because this test removed it; the reply itself takes nothing out of
    // the bag.
    EXPECT_EQ(order(), (std::vector<int64_t>{kBigId, 2, 4}));
    EXPECT_EQ(faBaoMeltingTotal(), 0);
    EXPECT_FALSE(at(kMelting, kFBMSwitchMark[1])->isVisible());
    EXPECT_EQ(shownText(kMeltGainMsg), "熔炼成功，获得210点法宝精华");
    EXPECT_EQ(text(kMelting, kFBMDayLine), "310/1000");
}

TEST_F(FaBaoMeltingTest, AReachedDayCapTurnsTheDayRedAndRefusesBeforeAsking) {
    bag({{1, kGreen, 1}});
    // Set before the opening, so the first drawing already sees the cap reached.
    FaBao_Info.fbcreamday = 1000;
    open(2);
    auto dayColour = [] { return colours(at(kMelting, kFBMDayLine)).at(0); };
    EXPECT_EQ(dayColour(), g_color.Red);
    // Something has to be chosen, or the empty choice would be a reason to refuse as well.
    g_setStatusItem(1, true);
    press(kMelting, kFBMMelt);
    EXPECT_EQ(shown(), std::vector<int>{kFBDayCapMsg});
    EXPECT_EQ(socket.count(make_cmd(28, 56)), 0);
    // One below the cap is enough to bring the normal colour back.
    FaBao_Info.fbcreamday = 999;
    UpdateUI_FaBao_Melting();
    EXPECT_EQ(dayColour(), g_color.Green);
}

// A list row holds up to two offers with the same tags inside; the second sits in a named child,
// so part() works on either. second() is null where a row has only one, but the row itself must
// exist.
class FaBaoExchangeTest : public FaBaoMeltingTest {
protected:
    static engine::Widget* offerRow(int index) { return ListView_List_FaBao_Exchange().CreateFUN(index, false); }
    static engine::Node* part(engine::Node* offer, int tag) { return FindWidByTag(offer, tag, kFBExchangeRowLayout); }
    static engine::Node* second(int index) { return offerRow(index)->getChildByName(kFBESecondOffer); }
};

TEST_F(FaBaoExchangeTest, OffersGoBySubTabFragmentsFirstAndComposeWhenEnoughAreHeld) {
    auto ids = [](int tab) {
        std::vector<int64_t> out;
        for (const TalismanRow& r : faBaoExchangeOffers(tab)) out.push_back(r.nID);
        return out;
    };
    EXPECT_EQ(ids(BaoQi), (std::vector<int64_t>{kBlueFragment, kBlue})) << "the row of isExchange 0 is left out";
    EXPECT_EQ(ids(XianQi), (std::vector<int64_t>{kPurpleFragment, kPurple, 9070007}));
    EXPECT_EQ(ids(ShenQi).size(), 3u);

    bag({{1, kBlueFragment, 4}});
    // Exactly the price of the fragment offer, and far below the 400 of its neighbour.
    FaBao_Info.fbcream = 40;
    open(3);
    EXPECT_EQ(faBaoExchangeSubTab(), BaoQi);
    EXPECT_EQ(text(kExchange, kFBEEssence), "40");
    frames(10);
    engine::Widget* first = offerRow(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textOf(part(first, kFBERowHeld)), "已经拥有4个");
    EXPECT_EQ(textOf(part(first, kFBERowPrice)), "40精华");
    EXPECT_TRUE(part(first, kFBERowExchange)->isVisible()) << "4 of the 5 pieces: exchange";
    EXPECT_FALSE(part(first, kFBERowCompose)->isVisible());
    ASSERT_NE(second(1), nullptr);
    EXPECT_FLOAT_EQ(second(1)->getPosition().x, kFBEOfferSpacing);
    EXPECT_EQ(textOf(part(second(1), kFBERowPrice)), "400精华");

    EXPECT_EQ(colours(part(second(1), kFBERowPrice)).at(0),
              g_color.Red)
        << "400 essence against 40 owned; the exchange is still offered";

    tapNode(part(first, kFBERowExchange));
    EXPECT_EQ(socket.last<netData::stExchangeFB>(make_cmd(28, 58))._itemid(), kBlueFragment);
    // Row 1, first offer. The place is remembered when the request is sent, because the reply
    // names no offer to redraw.
    EXPECT_EQ(g_FaBaoExchange_List_index(), (std::pair{1, 1}));
    // The reply redraws the offer acted on and the essence, nothing else.
    update(inBag(1, kBlueFragment, 0, 5));
    FaBao_Info.fbcream = 500;
    netData::stExchangeFB_RET ok;
    ok.set_errorcode(0);
    CallBack_28_59(ok);
    EXPECT_EQ(text(kExchange, kFBEEssence), "500");
    EXPECT_EQ(textOf(part(first, kFBERowHeld)), "已经拥有5个");
    EXPECT_TRUE(part(first, kFBERowCompose)->isVisible()) << "5 pieces: compose";
    EXPECT_FALSE(part(first, kFBERowExchange)->isVisible());
    // 500 essence would now cover the 400, so the red that remains shows this offer was left
    // alone.
    EXPECT_EQ(colours(part(second(1), kFBERowPrice)).at(0),
              g_color.Red)
        << "the row's other offer is not redrawn";
    netData::stExchangeFB_RET refused;
    refused.set_errorcode(4);
    CallBack_28_59(refused);
    // The message is 71000 plus the error code.
    EXPECT_EQ(shown().back(), 71004);

    tapNode(part(first, kFBERowCompose));
    EXPECT_NE(composeView_Root(), nullptr);
    EXPECT_EQ(g_composeItemModelId(), kBlueFragment);
}

TEST_F(FaBaoExchangeTest, AFullBagRefusesAnExchangeAndTheSubTabLastsTheRun) {
    std::vector<std::tuple<int64_t, int64_t, int>> stacks;
    // One scroll in each of the 100 cells. The 150 essence covers the offer's 40, so room is all
    // that is lacking.
    for (int i = 0; i < 100; ++i) stacks.push_back({100 + i, kScroll, 1});
    bag(stacks);
    open(3);
    frames(10);
    tapNode(part(offerRow(1), kFBERowExchange));
    EXPECT_EQ(shown(), std::vector<int>{kFBENoRoomMsg});
    EXPECT_EQ(socket.count(make_cmd(28, 58)), 0);
    // A refused exchange leaves no remembered offer behind.
    EXPECT_EQ(g_FaBaoExchange_List_index(), (std::pair{0, 0}));

    // The sub-tab's value is also the tag of its button.
    press(kExchange, ShenQi);
    frames(10);
    EXPECT_EQ(faBaoExchangeSubTab(), ShenQi);
    // Three offers at two a row need a second row, and second() reads through it.
    ASSERT_NE(offerRow(2), nullptr);
    EXPECT_EQ(second(2), nullptr) << "three offers: the last row holds one";
    CloseUI_FaBao_Lottery();
    open(3);
    EXPECT_EQ(faBaoExchangeSubTab(), ShenQi);
}

TEST_F(FaBaoExchangeTest, TheComposeReplyRedrawsTheExchangeThroughTheWiredHook) {
    bag({{1, kBlueFragment, 4}});
    open(3);
    frames(10);
    // The exchange comes first so that an offer is remembered for the compose reply to redraw.
    tapNode(part(offerRow(1), kFBERowExchange));
    update(inBag(1, kBlueFragment, 0, 9));
    netData::stExchangeItemResult reply;
    reply.set_m_unresult(0);
    // Sent through the socket, as the point is that the reply finds its own way to the exchange
    // tab.
    socket.feed(make_cmd(4, 105), reply);
    frames(1);
    EXPECT_EQ(textOf(part(offerRow(1), kFBERowHeld)), "已经拥有9个");
}

}  // namespace
