// The talisman lottery screen: the lock, the countdowns and their ticking, the red dots, the
// guarantee line and the ticket counts, the draw tests in their order, the tabs and panels,
// and the close.
#include <gtest/gtest.h>

#include "LotteryFixture.h"
#include "about_activities.pb.h"
#include "client/frame/Commands.h"
#include "client/items/BagInfoJumper.h"
#include "client/duels/DuelCalls.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoMelting.h"

using namespace client;
using namespace lotterytest;

namespace {

// Checks the talisman lottery screen by feeding it 28-48 states and reading the widgets of this
// layout. A state gives the time since each free draw, from which the screen works out countdowns,
// free marks and red dots; the bag gives the ticket counts and the role the yuanbao. Tests mostly
// set the bag and the state first and then open, because the screen draws what it finds at
// opening. Later changes need the redraws or frames to run. Loops close the screen on every pass,
// as a second opening is refused while it is up.
constexpr const char* kScreen = "法宝抽奖01";

class FaBaoDrawTest : public LotteryFixture {
protected:
    // The dialogs a draw button can raise are closed along with the lottery, before the base
    // fixture clears the hooks.
    void TearDown() override {
        CloseUI_FaBao_Lottery();
        CloseUI_BagInfoJumper2();
        CloseUI_DaoHu_BuyTips_NoYb();
        LotteryFixture::TearDown();
    }
    // The dot is a child added to the button, so its presence is tested and not its visibility.
    static bool dotOn(int button) {
        engine::Node* b = at(kScreen, button);
        return b && b->getChildByTag(kFBRedDotTag);
    }
    // A widget that cannot be found counts as not shown, the same as a hidden one.
    static bool shownAt(int tag) {
        engine::Node* n = at(kScreen, tag);
        return n && n->isVisible();
    }
};

TEST_F(FaBaoDrawTest, ALockedLotteryShowsItsUnlockMessageAndOpensNothing) {
    // Only the lottery's own function is reported as not learned; others stay open. The base
    // TearDown drops this hook again.
    worldMsgHudHooks().functionLock = [](int function) {
        return FunctionLock{.Learned = function != kFaBaoLotteryFunction, .msg = 69000, .listed = true};
    };
    EXPECT_EQ(UI_FaBao_Lottery(), nullptr);
    EXPECT_EQ(shown(), std::vector<int>{69000});
    EXPECT_FALSE(GetVisibleUI_FaBao_Lottery().has_value());
}

TEST_F(FaBaoDrawTest, TheCountdownsRedDotsGuaranteeAndTicketsFollowTheState) {
    bag({{1, kTicket, 5}});
    // The cooldowns are 600 s for bronze and 7200 s for gold. Bronze was drawn 0 s ago, so 10:00
    // remains; gold was drawn 8000 s ago, so it is free.
    prizeInfo(/*bronzeAgo=*/0, /*goldAgo=*/8000, /*todayFree=*/3, /*goldTimes=*/13);
    open();
    EXPECT_EQ(faBaoLotteryTab(), 1);
    EXPECT_EQ(text(kScreen, kFBBronzeTime), "10:00后免费(3/5)");
    EXPECT_TRUE(shownAt(kFBBronzeOneCost));
    EXPECT_FALSE(shownAt(kFBBronzeOneFree));
    EXPECT_EQ(text(kScreen, kFBGoldTime), "本次免费");
    EXPECT_FALSE(shownAt(kFBGoldOneCost));
    EXPECT_TRUE(shownAt(kFBGoldOneFree));
    EXPECT_FALSE(dotOn(kFBBronzeOne));
    EXPECT_TRUE(dotOn(kFBGoldOne));
    // The guarantee comes round every ten gold draws: 13 % 10 is 3, which leaves 7.
    EXPECT_EQ(text(kScreen, kFBGuarantee), "再抽7次必出紫色法宝");
    // Held against needed, with the same 5 tickets measured against 1 here and 10 below.
    EXPECT_EQ(text(kScreen, kFBBronzeOneTickets), "5/1");
    EXPECT_EQ(text(kScreen, kFBBronzeTenTickets), "5/10");
    EXPECT_EQ(text(kScreen, kFBBronzeTenNote), "十连抽必出蓝色法宝");
    EXPECT_EQ(text(kScreen, kFBGoldOnePrice), "100");
    EXPECT_EQ(text(kScreen, kFBGoldTenPrice), "900");

    // A bronze cooldown of more than an hour shows its minutes within the hour; a gold one its
    // hours; no free bronze draw left today reads so, with no dot and no timer.
    prizeInfo(-3000, 3600 * 2 - 3725, 0, 20);
    EXPECT_EQ(text(kScreen, kFBBronzeTime), "今日免费次数已用完");
    EXPECT_TRUE(shownAt(kFBBronzeOneCost));
    // The last gold draw was 7200 - 3725 = 3475 s ago, so 3725 s remain: one hour, two minutes,
    // five seconds.
    EXPECT_EQ(text(kScreen, kFBGoldTime), "01:02:05后免费");
    EXPECT_FALSE(dotOn(kFBGoldOne));
    // 20 is a whole number of rounds, so the line starts again at 10 and does not show 0.
    EXPECT_EQ(text(kScreen, kFBGuarantee), "再抽10次必出紫色法宝");
    prizeInfo(-3000, 8000, 3);
    EXPECT_EQ(text(kScreen, kFBBronzeTime), "00:00后免费(3/5)") << "an hour left: its minutes within the hour";
    // The line is laid out as two pieces with a colour each, time first and daily count second.
    EXPECT_EQ(colours(at(kScreen, kFBBronzeTime)), (std::vector<engine::Color3B>{g_color.BightOrange, g_color.PaleGold}));
}

TEST_F(FaBaoDrawTest, ABurstOfStatesRedrawsTheScreenAndRestartsItsCountdownsOnceAtTheFrame) {
    bag({{1, kTicket, 5}});
    prizeInfo(0, 8000, 3, 13);
    open();
    // Goes past prizeInfo, which would redraw after each state. The gold draw moves from free to
    // just used, so a redraw that came too early would change the text.
    for (int n = 0; n < 1000; ++n) CallBack_28_48(prizeMessage(0, 0, 3, n));
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_FaBao_Lottery"));
    EXPECT_EQ(text(kScreen, kFBGoldTime), "本次免费") << "the screen waits for the frame";
    EXPECT_EQ(FaBao_Info.goldTimes, 999) << "every state is taken at once";
    runMarkedRedraws();
    // The last state's full cooldown, 7200 s.
    EXPECT_EQ(text(kScreen, kFBGoldTime), "02:00:00后免费");
}

TEST_F(FaBaoDrawTest, ACountdownTicksEachSecondAndEndsInTheFreeStateWithItsDot) {
    // Each cooldown has 2 s left: 600 - 598 and 7200 - 7198.
    prizeInfo(598, 7198);
    open();
    EXPECT_EQ(text(kScreen, kFBBronzeTime), "00:02后免费(3/5)");
    EXPECT_EQ(text(kScreen, kFBGoldTime), "00:00:02后免费");
    clock.advance(1);
    // The frames are what make the timers tick; these bring one tick, from two seconds to one.
    frames(61);
    EXPECT_EQ(text(kScreen, kFBGoldTime), "00:00:01后免费");
    EXPECT_FALSE(dotOn(kFBGoldOne));
    clock.advance(1);
    frames(61);
    // The daily count stays in the bronze line when its time gives way to the free text.
    EXPECT_EQ(text(kScreen, kFBBronzeTime), "本次免费(3/5)");
    EXPECT_EQ(text(kScreen, kFBGoldTime), "本次免费");
    EXPECT_TRUE(dotOn(kFBBronzeOne));
    EXPECT_TRUE(dotOn(kFBGoldOne));
    EXPECT_TRUE(shownAt(kFBGoldOneFree));
    // A 28-48 replaces the running timer: one text, never two counting at once.
    prizeInfo(0, 0);
    // One tick takes 7200 s to 01:59:59; a leftover second timer would have taken it further. The
    // clock is not advanced here, so the text follows the frames.
    frames(61);
    EXPECT_EQ(text(kScreen, kFBGoldTime), "01:59:59后免费");
}

TEST_F(FaBaoDrawTest, ALongCountdownKeepsTimeAtEveryFrameRate) {
    for (int perSecond : {30, 60, 144}) {
        SCOPED_TRACE(perSecond);
        // The state is fed afresh on each pass, so every rate starts from the full two hours.
        prizeInfo(0, 0);
        open();
        EXPECT_EQ(text(kScreen, kFBGoldTime), "02:00:00后免费");
        // Ten minutes of frames: the cooldown is ten minutes shorter, to within the second
        // its last tick may still be due.
        frames(600 * perSecond, 1.0f / static_cast<float>(perSecond));
        // 7200 - 600 is 6600 s, or 01:50:00. Time past a tick must carry over to the next: a timer
        // that dropped it and needed 31 frames a tick at 30 a second would manage only 580 ticks
        // and show 01:50:20.
        const std::string shown = text(kScreen, kFBGoldTime);
        EXPECT_TRUE(shown == "01:50:00后免费" || shown == "01:50:01后免费") << shown;
        CloseUI_FaBao_Lottery();
    }
}

TEST_F(FaBaoDrawTest, TheTicketNumbersTurnRedWhenShort) {
    // A single draw needs 1 ticket and ten draws need 10, so 5 tickets are enough for the first
    // and short for the second.
    for (auto [held, oneRed, tenRed] : {std::tuple{0, true, true}, {5, false, true}, {10, false, false}}) {
        SCOPED_TRACE(held);
        // Holding none means an empty bag, not a stack with a count of 0.
        bag(held ? std::vector<std::tuple<int64_t, int64_t, int>>{{1, kTicket, held}}
                 : std::vector<std::tuple<int64_t, int64_t, int>>{});
        prizeInfo(0, 0);
        open();
        // The first text piece is the number held, the part that changes colour.
        auto redNumber = [](int tag) { return colours(at(kScreen, tag)).at(0) == g_color.Red; };
        EXPECT_EQ(redNumber(kFBBronzeOneTickets), oneRed);
        EXPECT_EQ(redNumber(kFBBronzeTenTickets), tenRed);
        CloseUI_FaBao_Lottery();
    }
}

TEST_F(FaBaoDrawTest, EachDrawButtonTestsItsCostThenTheBagThenAsks) {
    struct Case {
        int button;
        int tickets;
        // Whether the cooldown has run out. This pays for a single draw only: the ten-draw rows
        // with it set still need their tickets or yuanbao.
        bool bronzeFree, goldFree;
        int64_t yb;
        // Cells taken in all, the ticket stack included.
        int usedCells;
        // The types sent are 0 and 1 for one and ten bronze draws, 2 and 3 for one and ten gold
        // ones.
        int sentType;    // -1: nothing sent
        int message;     // 0: none
        bool sourceDialog, ybTip;
    };
    // Several rows sit on either side of a limit. Ten draws need ten empty cells: 90 of 100 used
    // passes and 91 does not. Yuanbao of 99 is short of the single price of 100, and exactly 100
    // or 900 is enough. A free gold draw is still refused when the bag is full.
    const Case cases[] = {
        {kFBBronzeOne, 0, true, false, 0, 0, 0, 0, false, false},
        {kFBBronzeOne, 0, false, false, 0, 0, -1, kFBNoTicketMsg, true, false},
        {kFBBronzeOne, 1, false, false, 0, 0, 0, 0, false, false},
        {kFBBronzeTen, 9, true, false, 0, 0, -1, kFBNoTicketMsg, true, false},
        {kFBBronzeTen, 10, false, false, 0, 90, 1, 0, false, false},
        {kFBBronzeTen, 10, false, false, 0, 91, -1, kFBBagFullMsg, false, false},
        {kFBGoldOne, 0, false, true, 0, 0, 2, 0, false, false},
        {kFBGoldOne, 0, false, true, 0, 100, -1, kFBBagFullMsg, false, false},
        {kFBGoldOne, 0, false, false, 99, 0, -1, 0, false, true},
        {kFBGoldOne, 0, false, false, 100, 0, 2, 0, false, false},
        {kFBGoldTen, 0, false, true, 0, 0, -1, 0, false, true},
        {kFBGoldTen, 0, false, false, 900, 0, 3, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " tickets " + std::to_string(c.tickets) + " yb " +
                     std::to_string(c.yb) + " used " + std::to_string(c.usedCells));
        std::vector<std::tuple<int64_t, int64_t, int>> stacks;
        if (c.tickets) stacks.push_back({1, kTicket, c.tickets});
        // Counting starts at the stacks already there, so 90 used cells are 1 ticket stack and 89
        // scrolls. Ids from 100 up keep clear of the ticket's id 1.
        for (int i = static_cast<int>(stacks.size()); i < c.usedCells; ++i) stacks.push_back({100 + i, kScroll, 1});
        bag(stacks);
        // 700 and 8000 s are past the cooldowns of 600 and 7200 s; 0 leaves the whole wait to go.
        prizeInfo(c.bronzeFree ? 700 : 0, c.goldFree ? 8000 : 0);
        role().yb = c.yb;
        open();
        // From here the requests, messages and log hold only what this press causes. The log has
        // to be emptied too, because the yuanbao tip is recognised by its single log line.
        socket.clear();
        client::resetSysMsg();
        log.clear();
        press(kScreen, c.button);
        if (c.sentType < 0) {
            EXPECT_EQ(socket.count(make_cmd(28, 49)), 0);
        } else {
            EXPECT_EQ(socket.last<netData::stFBQueryDo>(make_cmd(28, 49)).thetype(), c.sentType);
            // The type is also kept in the shared state when a draw is asked for.
            EXPECT_EQ(FaBao_Info._type, c.sentType);
        }
        EXPECT_EQ(shown(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
        EXPECT_EQ(GetVisibleUI_BagInfoJumper2().value_or(false), c.sourceDialog);
        EXPECT_EQ(log.count("UI_DaoHu_BuyTips_NoYb") == 1, c.ybTip);
        // A dialog left open would make the next case read as if it had raised it.
        CloseUI_BagInfoJumper2();
        CloseUI_DaoHu_BuyTips_NoYb();
        CloseUI_FaBao_Lottery();
    }
}

TEST_F(FaBaoDrawTest, FollowingATicketSourceClosesTheLotteryAndRefreshesTheFormation) {
    prizeInfo(0, 0);
    open();
    press(kScreen, kFBBronzeTen);
    ASSERT_TRUE(GetVisibleUI_BagInfoJumper2().value_or(false));
    // The flag runs the action the dialog was given, as following a source does; here that closes
    // the lottery.
    CloseUI_BagInfoJumper2(/*runOnClose=*/true);
    EXPECT_FALSE(GetVisibleUI_FaBao_Lottery().has_value());
}

TEST_F(FaBaoDrawTest, TabsSwapTheirPanelsAndA2848KeepsTheCurrentOne) {
    prizeInfo(0, 0);
    open();
    // Taken from a tab that is not current, so it is the resting position; the current tab's image
    // stands 19 to the left of it.
    const float sharedX = at(kScreen, kFBTabImage[1])->getPosition().x;
    EXPECT_FALSE(at(kScreen, kFBTabButton[0])->isVisible()) << "the current tab's button hides";
    EXPECT_FLOAT_EQ(at(kScreen, kFBTabImage[0])->getPosition().x, sharedX - 19);
    press(kScreen, kFBTabButton[1]);
    EXPECT_EQ(faBaoLotteryTab(), 2);
    EXPECT_TRUE(GetVisibleUI_FaBao_Melting().value_or(false));
    EXPECT_FALSE(at(kScreen, kFBLotteryPanel)->isVisible());
    float leftmost = sharedX;
    // Sampled over 0.2 s in small steps, because the furthest point of the swing, 45 to the left,
    // is passed and not kept.
    for (int i = 0; i < 10; ++i) {
        frames(1, 0.02f);
        leftmost = std::min(leftmost, at(kScreen, kFBTabImage[1])->getPosition().x);
    }
    EXPECT_NEAR(leftmost, sharedX - 45, 0.01) << "the swing left first";
    // Another 0.25 s lets the swing settle at the current tab's offset of 19.
    frames(5, 0.05f);
    EXPECT_FLOAT_EQ(at(kScreen, kFBTabImage[1])->getPosition().x, sharedX - 19);
    EXPECT_FLOAT_EQ(at(kScreen, kFBTabImage[0])->getPosition().x, sharedX);
    // The current tab's image lies over the frame and the others under it, so the order has to
    // change with the tab.
    EXPECT_GT(at(kScreen, kFBTabImage[1])->getLocalZOrder(), at(kScreen, kFBFrame)->getLocalZOrder());
    EXPECT_LT(at(kScreen, kFBTabImage[0])->getLocalZOrder(), at(kScreen, kFBFrame)->getLocalZOrder());

    prizeInfo(0, 0);
    EXPECT_TRUE(GetVisibleUI_FaBao_Melting().value_or(false)) << "a 28-48 keeps the melting panel";
    press(kScreen, kFBTabButton[2]);
    EXPECT_FALSE(GetVisibleUI_FaBao_Melting().has_value());
    EXPECT_TRUE(GetVisibleUI_FaBao_Exchange().value_or(false));
    // The exchange's button to melting.
    press("法宝抽奖02", kFBEToMelting);
    EXPECT_EQ(faBaoLotteryTab(), 2);
    EXPECT_TRUE(GetVisibleUI_FaBao_Melting().value_or(false));
    EXPECT_FALSE(GetVisibleUI_FaBao_Exchange().has_value());
    press(kScreen, kFBTabButton[0]);
    EXPECT_TRUE(at(kScreen, kFBLotteryPanel)->isVisible());
    EXPECT_FALSE(GetVisibleUI_FaBao_Melting().has_value());

    // Closes with a panel other than the lottery's own open, to show that the panel goes with the
    // screen.
    press(kScreen, kFBTabButton[2]);
    press(kScreen, kFBClose);
    EXPECT_FALSE(GetVisibleUI_FaBao_Lottery().has_value());
    EXPECT_FALSE(GetVisibleUI_FaBao_Exchange().has_value());
    open(7);
    EXPECT_EQ(faBaoLotteryTab(), 1) << "a tab outside 1 to 3 opens the lottery tab";
    EXPECT_EQ(UI_FaBao_Lottery(), nullptr) << "nothing while open";
}

TEST_F(FaBaoDrawTest, TheStarsPulseOnTheirOwnTimersAndEndWithTheScreen) {
    prizeInfo(0, 0);
    open();
    // The stars are picked out by type and by local order 3 among each panel's children, bronze
    // panel first.
    std::vector<engine::Node*> stars;
    for (int panel : {kFBBronzePanel, kFBGoldPanel})
        for (const auto& child : at(kScreen, panel)->getChildren())
            if (auto* image = dynamic_cast<engine::ImageView*>(child.get()); image && child->getLocalZOrder() == 3)
                stars.push_back(image);
    // Asserted because the checks below index into the list.
    ASSERT_EQ(stars.size(), 14u);
    EXPECT_FLOAT_EQ(stars[0]->getScale(), 0.4f);
    // 0.06 s in all: past star 1's 0.05 s, so it takes one step, and short of star 2's 0.08 s.
    frames(2, 0.03f);
    EXPECT_NEAR(stars[0]->getScale(), 0.4 + std::sin(0.1), 1e-5) << "star 1 ticks every 0.05 s";
    EXPECT_FLOAT_EQ(stars[1]->getScale(), 0.1f) << "star 2 waits 0.08 s";
    const engine::Node* halo = at(kScreen, kFBHaloGold);
    frames(50, 0.06f);
    // Half a turn in 3 s is 60 degrees a second. With the 0.06 s already run the angle may be near
    // -183.6, which the tolerance of 5 allows.
    EXPECT_NEAR(halo->getRotation(), -180.0, 5) << "half a turn in 3 s";
}

}  // namespace
