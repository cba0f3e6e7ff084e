// The lucky wheel: opened by 28-207 (or refused on the map), its costs, prizes, pool, points
// and countdown; spins with the event closed or open, a single spin's coin, pointer and coast
// to the prize won, several items at once, refusals; the reward popup; the three tabs, the
// type-20 ranking as the ranking reply hands it over, the rank rewards and the point exchange.
#include <gtest/gtest.h>

#include "LotteryFixture.h"
#include "about_activities_2.pb.h"
#include "about_logic_3.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/DropsManager.h"
#include "client/lottery/LuckyDial.h"
#include "client/ranks/RankData.h"

using namespace client;
using namespace lotterytest;

namespace {

// Runs the lucky wheel from its opening message to the popup, feeding server replies through the
// socket or the ranking callback and reading the widgets back by tag. A spin goes out as 28-210
// and disables the buttons until its 28-211 reply. A reply with one item that matches a prize then
// runs the coin, the turn and the coast before the popup, while other wins open it at once. The
// three tabs share one row list, which is rebuilt when a tab is chosen. Widget helpers need the
// wheel to be open, so each test calls open() before using them.
constexpr const char* kScreen = "幸运转盘01";

class LuckyDialTest : public LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        for (const char* t : {kLuckConfigTable, kLuckyPointTable, kEventLineTable}) loadDataTable(t);
        ASSERT_TRUE(require(std::string(kScreenModules) + "lottery/6-2"));
        // The player's own rank is found by this name, so the ranking rows in the tests must spell
        // it the same way.
        role().Name = "云中鹤";
    }
    void TearDown() override {
        CloseUI_FuBen_Trips();
        CloseUI_LuckyDialReward();
        CloseUI_LuckyDial();
        LotteryFixture::TearDown();
    }
    // The default time left is 3 days, 2 hours, 5 minutes and 9 seconds, four different numbers,
    // so a swapped unit shows in the countdown text. The usable points (40) and the history points
    // (900) differ for the same reason.
    void open(int left = 3 * 86400 + 2 * 3600 + 5 * 60 + 9) {
        netData::stLuckComposeUIBack m;
        m.set_maperror(0);
        m.set_luckpoolyb(123456);
        m.set_lefttime(left);
        m.set_mypoint(40);
        m.set_historypoint(900);
        socket.feed(make_cmd(28, 207), m);
        ASSERT_TRUE(GetVisibleUI_LuckyDial().value_or(false));
    }
    // Passes the layout name with each lookup, so the result does not depend on a hint left by an
    // earlier one.
    static engine::Node* w(int tag) { return FindWidByTag(luckyDialRoot(), tag, kScreen); }
    static std::string label(int tag) { return textOf(w(tag)); }
    // Pool and points differ from those open() sends, so a test can tell whether a reply was taken
    // (pool 120000) or ignored (still 123456).
    void spinResult(int code, std::vector<std::pair<int, int>> items) {
        netData::stQueryLuckComposeOperate_Ret m;
        m.set_thecode(code);
        m.set_luckpoolyb(120000);
        m.set_mypoint(60);
        m.set_historypoint(1000);
        for (auto [id, n] : items) {
            auto* i = m.add_mygetitems();
            i->set_itemid(id);
            i->set_itemcount(n);
        }
        socket.feed(make_cmd(28, 211), m);
    }
    // Calls the ranking callback directly instead of going through the socket. Names pass through
    // Return_ASC, as the message holds them in the encoding that the client converts back for
    // display.
    void ranking(std::vector<std::pair<std::string, int>> rows, bool valid = true) {
        netData::stQueryRank_Ret m;
        m.set__type(20);
        m.set_retmsgvalid(valid);
        for (auto [name, gold] : rows) {
            auto* i = m.add_info();
            i->set_szname(Return_ASC(name));
            i->set_dwgold(gold);
        }
        CallBack_22_5(m);
    }
    // Looks at the single-spin button alone, which stands for all three in these tests.
    static bool spinEnabled() { return dynamic_cast<engine::Widget*>(w(kLDOne))->isEnabled(); }
    static float pointerAngle() { return w(kLDPointer)->getRotation(); }
};

TEST_F(LuckyDialTest, OpeningShowsCostsPrizesPoolPointsAndAsksTheRanking) {
    netData::stLuckComposeUIBack refused;
    refused.set_maperror(1);
    socket.feed(make_cmd(28, 207), refused);
    EXPECT_FALSE(GetVisibleUI_LuckyDial().has_value());
    EXPECT_EQ(shown(), std::vector<int>{kLuckyDialMapMsg});

    // Drops what was sent before the opening, so the count of one below belongs to this opening.
    socket.clear();
    open();
    EXPECT_EQ(socket.last<netData::stQueryRank>(make_cmd(22, 4))._type(), 20);
    EXPECT_EQ(socket.count(make_cmd(22, 4)), 1) << "asked once per opening";
    EXPECT_EQ(label(kLDOneCost), "20");
    EXPECT_EQ(label(kLDTenCost), "180");
    EXPECT_EQ(label(kLDFiftyCost), "850");
    EXPECT_EQ(label(kLDPool), "123456");
    EXPECT_EQ(label(kLDPoints), "900") << "the history points on the ranking tab";
    EXPECT_EQ(label(kLDCaption), "暂无排名");
    EXPECT_FALSE(w(kLDOwnRank)->isVisible());
    EXPECT_EQ(label(kLDCountdown), "剩余时间：3天2小时5分钟9秒");
    EXPECT_EQ(w(kLDTabs[0])->getColor(), g_color.White);
    EXPECT_EQ(w(kLDTabs[1])->getColor(), g_color.Gray);
    const LuckyDialView& v = luckyDialView();
    ASSERT_EQ(v.prizes.size(), 12u);
    EXPECT_EQ(v.prizes[2].itemid, "908001");
    EXPECT_EQ(v.prizes[2].itemcount, "2");
    EXPECT_EQ(v.prizes[2].index, 3);
    // Positions count from 1 while tags and the prize vector count from 0: prize 3 sits under
    // kLDFirstSlot + 2 and is prizes[2].
    for (int p = 1; p <= 12; ++p) {
        auto* cell = dynamic_cast<CBagCell*>(w(kLDFirstSlot + p - 1)->getChildren().at(0).get());
        ASSERT_NE(cell, nullptr) << p;
        EXPECT_EQ(std::to_string(cell->modelId()), v.prizes[static_cast<size_t>(p - 1)].itemid);
        EXPECT_FLOAT_EQ(cell->getScale(), 0.7f);
    }
    EXPECT_EQ(UI_LuckyDial(0, 1, 0, 0), nullptr);

    // The information panel toggles, and its layer hides it on any tap.
    tapNode(w(kLDInfo));
    EXPECT_TRUE(w(kLDInfoPanel)->isVisible());
    tapNode(w(kLDInfoLayer));
    EXPECT_FALSE(w(kLDInfoPanel)->isVisible());
}

TEST_F(LuckyDialTest, TheCountdownRunsOnTheFrameClockAndClosesTheWheelAtZero) {
    open(62);
    EXPECT_EQ(label(kLDCountdown), "剩余时间：0天0小时1分钟2秒");
    // Thirty frames of 0.1 s take 3 s from the 62, which leaves 59 and also crosses the minute.
    frames(30, 0.1f);
    EXPECT_EQ(label(kLDCountdown), "剩余时间：0天0小时0分钟59秒");
    // A spin under way does not hold it.
    CloseUI_LuckyDial();
    // With 3 s left the wheel closes before the spin can finish: the coin takes 1 s and the turn
    // 715 / 500 = 1.43 s, and the coast comes on top. The 10 s run afterwards would be long enough
    // to show a popup that outlived the wheel.
    open(3);
    tapNode(w(kLDOne));
    spinResult(0, {{908001, 2}});
    frames(100, 0.1f);
    EXPECT_FALSE(GetVisibleUI_LuckyDial().has_value());
    EXPECT_FALSE(GetVisibleUI_LuckyDialReward().has_value()) << "the spin's phases end with the wheel";
}

TEST_F(LuckyDialTest, ASpinIsRefusedLocallyOnceTheEventClosedAndElseSendsItsKind) {
    open();
    g_ActivityIsOpen(false);
    socket.clear();
    tapNode(w(kLDTen));
    EXPECT_EQ(socket.count(make_cmd(28, 210)), 0);
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_NE(lastFuBenTrips()->text.find("活动已结束"), std::string::npos);
    CloseUI_FuBen_Trips();
    g_ActivityIsOpen(true);
    for (auto [button, kind] : {std::pair{kLDOne, 1}, {kLDTen, 2}, {kLDFifty, 3}}) {
        socket.clear();
        // Enables the button by hand, so the tap reaches it whatever state the round before left
        // it in.
        dynamic_cast<engine::Widget*>(w(button))->setEnabled(true);
        tapNode(w(button));
        EXPECT_EQ(socket.last<netData::stQueryLuckComposeOperate>(make_cmd(28, 210)).type(), kind);
        EXPECT_FALSE(spinEnabled()) << "disabled until the reply";
        // Code 3 shows message 158003 and gives the buttons back. Three rounds leave three
        // messages, and the code 1 reply after the loop adds none.
        spinResult(3, {});
        EXPECT_TRUE(spinEnabled());
    }
    spinResult(1, {});
    EXPECT_EQ(shown(), (std::vector<int>{158003, 158003, 158003})) << "code 1 is silent";
    EXPECT_EQ(luckyDialView().pool, 123456) << "a refusal changes nothing else";
}

TEST_F(LuckyDialTest, ASingleWinTurnsThePointerToItsPrizeAndThenOpensThePopup) {
    open();
    tapNode(w(kLDOne));
    spinResult(0, {{908001, 2}});
    // Item 908001 with count 2 is the third prize, so the match is its position counted from 1,
    // not its vector index 2.
    EXPECT_EQ(luckyDialView().matched, 3);
    EXPECT_EQ(label(kLDPool), "120000");
    EXPECT_EQ(label(kLDPoints), "1000");
    engine::Node* wheel = w(kLDWheel);
    ASSERT_NE(wheel->getChildByTag(kLDCoinTag), nullptr) << "the coin first";
    const engine::Vec2 start = wheel->getChildByTag(kLDCoinTag)->getPosition();
    // Half a second in, the coin must have moved but still be there; six more frames reach 1.1 s,
    // past its 1 s of flight.
    frames(5, 0.1f);
    engine::Node* coin = wheel->getChildByTag(kLDCoinTag);
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(coin->getPosition(), start);
    frames(6, 0.1f);
    EXPECT_EQ(wheel->getChildByTag(kLDCoinTag), nullptr) << "gone after 1 s";
    EXPECT_FALSE(spinEnabled());
    // The turn to 3 x 30 + 265 + 360 = 715 degrees at 500 a second, then the coast.
    float before = pointerAngle();
    frames(1, 0.1f);
    EXPECT_NEAR(pointerAngle() - before, 50, 0.01);
    // Waits for the popup instead of a fixed time, with a limit of 200 frames (20 s) so that a
    // spin that never ends fails the test rather than hanging it.
    for (int i = 0; i < 200 && !GetVisibleUI_LuckyDialReward(); ++i) frames(1, 0.1f);
    ASSERT_TRUE(GetVisibleUI_LuckyDialReward().value_or(false));
    // 715 degrees of turn and 412.5 of coast give 1127.5, which is three full turns and 47.5
    // degrees.
    EXPECT_FLOAT_EQ(pointerAngle(), 715 + 412.5f) << "resting on the prize at any frame time";
    EXPECT_TRUE(spinEnabled());
    EXPECT_FALSE(FindWidByTag(luckyDialRewardRoot(), kLDRFirstSlot, kLuckyDialRewardLayout)->isVisible());
    EXPECT_TRUE(FindWidByTag(luckyDialRewardRoot(), kLDRCentre, kLuckyDialRewardLayout)->isVisible());

    // Again: the icons fly, the popup closes, the pointer returns, the same kind is asked.
    socket.clear();
    tapNode(FindWidByTag(luckyDialRewardRoot(), kLDRAgain, kLuckyDialRewardLayout));
    EXPECT_FALSE(GetVisibleUI_LuckyDialReward().has_value());
    EXPECT_FLOAT_EQ(pointerAngle(), 0);
    EXPECT_EQ(socket.last<netData::stQueryLuckComposeOperate>(make_cmd(28, 210)).type(), 1);
}

TEST_F(LuckyDialTest, TheCoastRestsOnThePrizeWhateverTheFrameRate) {
    // At 500 degrees a second one frame turns the pointer about 8.3, 50 or 175 degrees. The larger
    // steps run well past the end of a phase, so the resting angle must not depend on how the time
    // was cut up.
    for (float dt : {1.0f / 60, 0.1f, 0.35f}) {
        SCOPED_TRACE(dt);
        open();
        tapNode(w(kLDOne));
        spinResult(0, {{9070002, 1}});
        ASSERT_EQ(luckyDialView().matched, 11);
        // The limit must suit the shortest step: 2000 frames of 1/60 s are about 33 s.
        for (int i = 0; i < 2000 && !GetVisibleUI_LuckyDialReward(); ++i) frames(1, dt);
        EXPECT_FLOAT_EQ(pointerAngle(), static_cast<float>(luckyDialRestAngle(11)));
        CloseUI_LuckyDialReward();
        CloseUI_LuckyDial();
    }
}

TEST_F(LuckyDialTest, SeveralItemsOrAnUnknownOneOpenThePopupAtOnce) {
    open();
    std::vector<std::pair<int, int>> twelve;
    // All twelve share one item and differ in count alone, 1 to 12, so the number on each cell
    // shows that the slots are filled in the reply's order.
    for (int i = 0; i < 12; ++i) twelve.push_back({1001001, i + 1});
    tapNode(w(kLDFifty));
    spinResult(0, twelve);
    ASSERT_TRUE(GetVisibleUI_LuckyDialReward().value_or(false));
    EXPECT_TRUE(spinEnabled());
    EXPECT_FLOAT_EQ(pointerAngle(), 0) << "no turn";
    for (int i = 0; i < kLDRSlots; ++i) {
        engine::Node* slot = FindWidByTag(luckyDialRewardRoot(), kLDRFirstSlot + i, kLuckyDialRewardLayout);
        EXPECT_TRUE(slot->isVisible()) << i;
        EXPECT_EQ(dynamic_cast<CBagCell*>(slot->getChildren().at(0).get())->num()->getString(), std::to_string(i + 1));
    }
    // Close: the icons fly to the bag and nothing else is asked.
    socket.clear();
    tapNode(FindWidByTag(luckyDialRewardRoot(), kLDRClose, kLuckyDialRewardLayout));
    EXPECT_FALSE(GetVisibleUI_LuckyDialReward().has_value());
    EXPECT_EQ(socket.count(make_cmd(28, 210)), 0);

    // One item that no prize names, as written: "5" is not "05".
    tapNode(w(kLDOne));
    spinResult(0, {{1001001, 6}});
    // The empty match is what skips the turn; the popup still opens, since an item was won.
    EXPECT_FALSE(luckyDialView().matched.has_value());
    EXPECT_TRUE(GetVisibleUI_LuckyDialReward().value_or(false));
    EXPECT_TRUE(spinEnabled());
    CloseUI_LuckyDialReward();
    // No item at all: nothing opens, the buttons return, the pool is taken.
    tapNode(w(kLDOne));
    spinResult(0, {});
    EXPECT_FALSE(GetVisibleUI_LuckyDialReward().has_value());
    EXPECT_TRUE(spinEnabled());
    EXPECT_EQ(log.count("28-211: a spin with no item; nothing to show"), 1);
}

TEST_F(LuckyDialTest, TheRankingFindsThePlayerAndTheOtherTabsListRewardsAndExchanges) {
    open();
    // The player is in the second row, so the own rank reads 2, counted from 1, and the caption
    // changes from the no-rank text to the name.
    ranking({{"林风", 5000}, {"云中鹤", 3000}, {"<b>x</b>", 10}});
    EXPECT_EQ(label(kLDCaption), "云中鹤");
    EXPECT_EQ(label(kLDOwnRank), "2");
    EXPECT_TRUE(w(kLDOwnRank)->isVisible());
    EXPECT_FALSE(w(kLDEmpty)->isVisible());
    ASSERT_EQ(luckyDialRows().size(), 3u);
    EXPECT_EQ(luckyDialRows()[2].name, "<b>x</b>") << "a name stays plain text";
    frames(10);
    // Rows are asked for by a number that starts at 1. The tabs share one row layout, so each row
    // must also hide the parts its tab does not use, here the exchange button.
    engine::Widget* first = ListView_LuckyDial_Item().CreateFUN(1, false);
    auto part = [](engine::Widget* row, int tag) { return FindWidByTag(row, tag, kLuckyDialRowLayout); };
    EXPECT_EQ(textOf(part(first, kLDRowName)), "林风");
    EXPECT_EQ(textOf(part(first, kLDRowValue)), "5000");
    EXPECT_TRUE(part(first, kLDRowMedal)->isVisible());
    EXPECT_FALSE(part(first, kLDRowExchange)->isVisible());

    tapNode(w(kLDTabs[1]));
    ASSERT_EQ(luckyDialRows().size(), 10u);
    EXPECT_EQ(label(kLDCaption), "云中鹤");
    EXPECT_FALSE(w(kLDPoints)->isVisible());
    frames(10);
    engine::Widget* fourth = ListView_LuckyDial_Item().CreateFUN(4, false);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(textOf(part(fourth, kLDRowCondition)), "排名第四可领取");
    EXPECT_FALSE(part(fourth, kLDRowName)->isVisible());
    auto* reward = dynamic_cast<CBagCell*>(part(fourth, kLDRowReward)->getChildren().at(0).get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->modelId(), kBlue);
    EXPECT_EQ(reward->num()->getString(), "2");

    // A ranking that arrives on another tab is kept but leaves its list.
    ranking({});
    EXPECT_TRUE(w(kLDEmpty)->isVisible());
    EXPECT_EQ(luckyDialRows().size(), 10u);

    tapNode(w(kLDTabs[2]));
    EXPECT_EQ(label(kLDCaption), "当前可用积分（兑换只消耗可用积分）：");
    // This tab shows what can be spent, 40, whereas the ranking tab's same label showed the 900
    // history points.
    EXPECT_EQ(label(kLDPoints), "40") << "the usable points";
    ASSERT_EQ(luckyDialRows().size(), 4u);
    frames(10);
    engine::Widget* second = ListView_LuckyDial_Item().CreateFUN(2, false);
    EXPECT_EQ(textOf(part(second, kLDRowCondition)), "积分达到300可兑换");
    // The button shows on a row that asks for 300 points while only 40 are usable, so its
    // visibility does not tell whether the exchange can be paid.
    ASSERT_TRUE(part(second, kLDRowExchange)->isVisible());
    engine::Widget* top = ListView_LuckyDial_Item().CreateFUN(1, false);
    socket.clear();
    tapNode(part(top, kLDRowExchange));
    EXPECT_EQ(socket.last<netData::stQueryLuckComposePointPrize>(make_cmd(28, 208)).type(), 1);
    netData::stQueryLuckComposePointPrize_Ret ok;
    ok.set_thecode(0);
    // Zero is a real balance here, and the label must change to it rather than keep 40.
    ok.set_mypoint(0);
    socket.feed(make_cmd(28, 209), ok);
    EXPECT_EQ(label(kLDPoints), "0");
    ok.set_thecode(3);
    socket.feed(make_cmd(28, 209), ok);
    EXPECT_EQ(shown().back(), 158003);

    socket.clear();
    // Returning to the ranking tab sends a new 22-4 request; the socket was cleared just before,
    // so the opening's own request is not counted.
    tapNode(w(kLDTabs[0]));
    EXPECT_EQ(socket.count(make_cmd(22, 4)), 1) << "the ranking tab asks again";
    // The flag is false and the player is not in the list. The row is still taken, and the caption
    // and own rank fall back to the unranked state, replacing what the earlier ranking had set.
    ranking({{"林风", 5000}}, /*valid=*/false);
    EXPECT_EQ(label(kLDCaption), "暂无排名");
    EXPECT_FALSE(w(kLDOwnRank)->isVisible());
    EXPECT_EQ(luckyDialRows().size(), 1u) << "whatever the validity flag";
}

}  // namespace
