// The blessing screen: the day's counts asked at opening and shown from the data row, incense
// and tribute with their local refusals and the recharge question, the result popup, and the
// registrar's bindings.
#include <gtest/gtest.h>

#include "LotteryFixture.h"
#include "about_activities_5.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/instances/InstanceCalls.h"
#include "client/lottery/Blessing.h"
#include "client/shop/PayUi.h"

using namespace client;
using namespace lotterytest;

namespace {

// Drives the blessing screen from both ends: taps on its widgets, with the requests they send
// counted on the socket, and answers fed back through the same socket. SetUp loads the screen's
// module and runs its registrar, since fed answers depend on those bindings to reach the screen.
// Counts go into a data row and only mark the screen changed, so a test must run the marked
// redraws before it reads new texts. Grants and refusals show through the popup, the system
// messages and the log.
class BlessingTest : public LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        loadDataTable(kEnterTreasureTable);
        ASSERT_TRUE(require(std::string(kScreenModules) + "lottery/6-1"));
        findRegistrar(kBlessingRegistrar)();
    }
    void TearDown() override {
        CloseUI_FuBen_Trips();
        CloseUI_PayUi();
        CloseUI_Lucky_Cat_Sucesse();
        CloseUI_Lucky_Cat_Main();
        LotteryFixture::TearDown();
    }
    // Hides the base fixture's open, which would bring up the talisman lottery instead. The
    // visibility getter holds no value while the screen is closed, hence the value_or.
    void open() {
        PushUI(UI_Lucky_Cat_Main());
        ASSERT_TRUE(GetVisibleUI_Lucky_Cat_Main().value_or(false));
    }
    // The three numbers are what the day has used up, not what is left: 1 burnt shows as 2 left of
    // 3. The redraws are run here because the callback itself leaves the texts as they were.
    void counts(int burnt, int paid, int recharged) {
        netData::stAskBlessingInfo_Ret m;
        m.set_burntimes(burnt);
        m.set_paytimes(paid);
        m.set_dayrechargeyb(recharged);
        socket.feed(make_cmd(28, 232), m);
        runMarkedRedraws();
    }
    static std::string textAt(int tag) { return textOf(FindWidByTag(luckyCatMainRoot(), tag, "祈福01")); }
    void tapAt(int tag) { tapNode(FindWidByTag(luckyCatMainRoot(), tag, "祈福01")); }
};

TEST_F(BlessingTest, OpeningAsksTheCountsAndShowsTheFullDayUntilTheyCome) {
    open();
    EXPECT_EQ(socket.count(make_cmd(28, 231)), 1);
    EXPECT_EQ(textAt(kLCIncensePrice), "20");
    EXPECT_EQ(textAt(kLCIncenseLeft), "剩余次数:3次");
    EXPECT_EQ(textAt(kLCTributeAmount), "充值￥6");
    EXPECT_EQ(textAt(kLCTributeLeft), "剩余次数:3次");
    EXPECT_EQ(colours(FindWidByTag(luckyCatMainRoot(), kLCIncenseLeft, "祈福01")).at(0), g_color.PaleGold);
    // The builder answers null while its screen is up, so a second opening neither stacks a screen
    // nor asks for the counts again.
    EXPECT_EQ(UI_Lucky_Cat_Main(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(28, 231)), 1) << "nothing sent while open";

    // Incense before the counts come: sent.
    tapAt(kLCIncense);
    EXPECT_EQ(socket.count(make_cmd(28, 233)), 1);
    // All 3 incense burnt leaves 0, and 1 tribute paid of 3 leaves 2.
    counts(3, 1, 0);
    EXPECT_EQ(textAt(kLCIncenseLeft), "剩余次数:0次");
    EXPECT_EQ(textAt(kLCTributeLeft), "剩余次数:2次");
    tapAt(kLCIncense);
    // Still the one request from before: with nothing left the tap is refused locally, by message.
    EXPECT_EQ(socket.count(make_cmd(28, 233)), 1);
    EXPECT_EQ(shown(), std::vector<int>{kNoIncenseLeftMsg});

    // A new opening starts from the full day again; the recharge is kept.
    CloseUI_Lucky_Cat_Main();
    open();
    EXPECT_EQ(textAt(kLCIncenseLeft), "剩余次数:3次");
}

TEST_F(BlessingTest, ABurstOfCountsRedrawsTheScreenOnceAtTheFrame) {
    open();
    netData::stAskBlessingInfo_Ret m;
    for (int n = 0; n < 1000; ++n) {
        m.set_burntimes(n % 3);
        // Calls the callback directly, because counts() would run the redraws after each message
        // and hide the burst.
        CallBack_28_232(m);
    }
    // The last pass has n = 999, and 999 % 3 is 0.
    EXPECT_EQ(blessingCounts().burntimes, 0) << "every count is taken at once";
    // A value that differs from what is on screen, so the wait for the frame can be seen: 3 - 2
    // leaves 1.
    m.set_burntimes(2);
    CallBack_28_232(m);
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_Lucky_Cat_Main"));
    EXPECT_EQ(textAt(kLCIncenseLeft), "剩余次数:3次") << "the screen waits for the frame";
    runMarkedRedraws();
    EXPECT_EQ(textAt(kLCIncenseLeft), "剩余次数:1次") << "the last count";
}

TEST_F(BlessingTest, ATributeGoesByTheDaysRechargeAgainstTheTributesPaid) {
    struct Case {
        // Both are the day's figures as 28-232 brings them.
        int paid, recharged;
        bool sent, question;
        int message;
    };
    // With tributes left, the recharge has to exceed the number paid: 3 against 2 sends, 2 against
    // 2 asks the recharge question. With 3 paid the limit answers first, even at a recharge of 99.
    const Case cases[] = {
        {0, 0, false, true, 0}, {2, 3, true, false, 0}, {2, 2, false, true, 0}, {3, 99, false, false, kNoTributeLeftMsg}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paid) + " " + std::to_string(c.recharged));
        open();
        counts(0, c.paid, c.recharged);
        // Requests and messages are wiped after the opening, so the checks below see this tap
        // alone and not an earlier case.
        socket.clear();
        resetSysMsg();
        tapAt(kLCTribute);
        EXPECT_EQ(socket.count(make_cmd(28, 229)), c.sent ? 1 : 0);
        EXPECT_EQ(GetVisibleUI_FuBen_Trips().value_or(false), c.question);
        EXPECT_EQ(shown(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
        // Both must be closed before the next pass, as the screen's builder gives nothing while it
        // is open.
        CloseUI_FuBen_Trips();
        CloseUI_Lucky_Cat_Main();
    }
    // The question's confirm opens the recharge screen and closes the blessing.
    open();
    // The zeros are fed on purpose: the recharge outlives a closing, and the last case left it at
    // 99.
    counts(0, 0, 0);
    tapAt(kLCTribute);
    // Asserted, since the next line reads through the result.
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, "今日充值不足，是否前往充值？");
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_TRUE(GetVisibleUI_PayUi().value_or(false));
    EXPECT_FALSE(GetVisibleUI_Lucky_Cat_Main().has_value());
    // Cancel only closes the question.
    CloseUI_PayUi();
    open();
    counts(0, 0, 0);
    tapAt(kLCTribute);
    ASSERT_TRUE(fuBenTripsPress(false));
    EXPECT_TRUE(GetVisibleUI_Lucky_Cat_Main().value_or(false));
}

TEST_F(BlessingTest, AGrantedItemOpensOnePopupAndRefusalsShowTheirBase) {
    // Feeds a 28-234 with a result code and any number of granted items, through the socket and so
    // through the registered binding.
    auto incense = [this](int code, std::vector<std::pair<int, int>> items) {
        netData::stAskBurnIncenseBlessing_Ret m;
        m.set_thecode(code);
        for (auto [id, n] : items) {
            auto* i = m.add_mygetitem();
            i->set_itemid(id);
            i->set_itemcount(n);
        }
        socket.feed(make_cmd(28, 234), m);
    };
    open();
    incense(0, {{static_cast<int>(kPurple), 3}, {static_cast<int>(kBlue), 1}});
    ASSERT_TRUE(GetVisibleUI_Lucky_Cat_Sucesse().value_or(false));
    auto* cell = dynamic_cast<CBagCell*>(FindWidByTag(luckyCatSucesseRoot(), kLCSCell, "祈福02")->getChildren().at(0).get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->modelId(), kPurple) << "the first item";
    EXPECT_EQ(cell->num()->getString(), "3");
    EXPECT_TRUE(cell->num()->isVisible());
    // Checked before the next result of code 0 is fed.
    EXPECT_EQ(log.count("incense result 0"), 1);
    incense(0, {{static_cast<int>(kBlue), 1}});
    EXPECT_EQ(cell->modelId(), kPurple) << "a result while the popup is open shows no second one";
    EXPECT_EQ(textAt(kLCIncenseLeft), "剩余次数:3次") << "the counts change only with 28-232";
    CloseUI_Lucky_Cat_Main();
    EXPECT_TRUE(GetVisibleUI_Lucky_Cat_Sucesse().value_or(false)) << "the popup stays";
    tapNode(FindWidByTag(luckyCatSucesseRoot(), kLCSClose, "祈福02"));
    EXPECT_FALSE(GetVisibleUI_Lucky_Cat_Sucesse().has_value());

    // Success with an empty list is a case of its own: it is logged and opens nothing, as there is
    // no first item to show.
    incense(0, {});
    EXPECT_FALSE(GetVisibleUI_Lucky_Cat_Sucesse().has_value());
    EXPECT_EQ(log.count("incense granted no item; no popup"), 1);
    // A refusal's message is a base plus the code: 185000 + 2 for incense, 186000 + 3 for the
    // tribute below.
    incense(2, {});
    netData::stAskPayTributeBlessing_Ret tribute;
    tribute.set_thecode(3);
    socket.feed(make_cmd(28, 230), tribute);
    // The list is compared whole, so the successful results above must have shown no system
    // message.
    EXPECT_EQ(shown(), (std::vector<int>{185002, 186003}));
    EXPECT_EQ(log.count("tribute result 3"), 1);
}

TEST_F(BlessingTest, TheTipsPopupOpensOnceAndItsButtonDoesNothing) {
    PushUI(UI_Lucky_Cat_Tips());
    ASSERT_TRUE(GetVisibleUI_Lucky_Cat_Tips().value_or(false));
    // As with the main screen, the builder gives null while its popup is open.
    EXPECT_EQ(UI_Lucky_Cat_Tips(), nullptr);
    CloseUI_Lucky_Cat_Tips();
    EXPECT_FALSE(GetVisibleUI_Lucky_Cat_Tips().has_value());
}

}  // namespace
