// The prize-pool wheel: the stop table and the prize, the opening's request and disabled draw,
// the detail's countdown, pool and draw button, the 37-frame spin onto the sector with its
// announcement, refusals and sectors the wheel does not have, and the close during a spin.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "client/instances/InstanceCalls.h"
#include "client/lottery/LotteryHud.h"
#include "client/lottery/PrizePool.h"
#include "client/support/LaidText.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The tests feed the wheel through three helpers, rows for the opening, detail for pool and time,
// drawn for the result, and step the frame clock by hand, so the spin can be checked at an exact
// frame.
class PrizePoolTest : public lotterytest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadEventScreens());
        ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fuben_trips.json"), 1);
        resetPrizePool();
        keep(kPrizeAnnounceMsg);
        keep(kPrizeRefusedBase + 2);
        lotteryHudHooks().functionTipsShow = [this](int tag, bool on) { dots.emplace_back(tag, on); };
    }
    void TearDown() override {
        // The close comes before the reset because closing during a spin still announces the
        // prize, which needs the state of that draw.
        CloseUI_Lottery_Activity();
        lotteryHudHooks() = LotteryHudHooks();
        resetPrizePool();
        BoardFixture::TearDown();
    }
    static netData::stLeftRedDot rows(std::vector<int> ids) {
        netData::stLeftRedDot m;
        m.set_mainid(kPrizePoolFamily);
        for (int id : ids) m.add_infos()->set_subid(id);
        return m;
    }
    // Builds a detail for row 601. The pool and begin time are narrowed to the message's 32-bit
    // fields, and days is the event's length counted from begin.
    static void detail(int64_t pool, int can, int64_t begin, int days) {
        netData::stQueryDetailOAInfo_RET d;
        d.set_mainid(kPrizePoolFamily);
        d.set_subid(601);
        d.set_dbindexvalue(static_cast<int32_t>(pool));
        d.set_canawardbit(can);
        d.set_awardedbit(0);
        d.set_begintime(static_cast<int32_t>(begin));
        d.set_duretime(days);
        g_update_LotteryDetailed(d);
    }
    static void drawn(int code, int stop) {
        netData::stQueryGetBigComposePrize_Ret m;
        m.set_thecode(code);
        m.set_stopindex(stop);
        CallBack_28_220(m);
    }
    // Null while the wheel is closed, so the lookup never runs on a missing root.
    static engine::Node* at(int tag) { return lotteryWheelRoot() ? FindWidByTag(lotteryWheelRoot(), tag, "") : nullptr; }
    // A missing button also reads as disabled; only a true result proves that the button exists.
    static bool drawEnabled() {
        auto* w = dynamic_cast<engine::Widget*>(at(kWheelDraw));
        return w && w->isTouchEnabled();
    }
    std::vector<std::pair<int, bool>> dots;
};

TEST_F(PrizePoolTest, TheStopTableGivesTheAngleAndTheShareOfEachSector) {
    const double sector = 360.0 / 7;
    // Entry i − 1 belongs to stop i. The angle is a whole number of sevenths of a turn, and the
    // share is a percentage of the pool, so stop 7 lies one sector round and pays double.
    const std::pair<double, int64_t> table[] = {{3 * sector, 10}, {4 * sector, 20}, {2 * sector, 40}, {6 * sector, 60},
                                                {0, 80},          {5 * sector, 100}, {sector, 200}};
    for (int i = 1; i <= 7; ++i) {
        ASSERT_TRUE(prizeStop(i));
        EXPECT_DOUBLE_EQ(prizeStop(i)->angle, table[i - 1].first);
        EXPECT_EQ(prizeStop(i)->share, table[i - 1].second);
    }
    EXPECT_FALSE(prizeStop(0));
    EXPECT_FALSE(prizeStop(8));
    EXPECT_EQ(prizeOf(200, 1234), 2468);
    // The share is cut to whole units: 10 % of 1234 is 123.4, paid as 123.
    EXPECT_EQ(prizeOf(10, 1234), 123);
    // The product before the division is 400000000000 and even the result passes the int32 limit
    // of 2147483647, so the whole calculation has to run in 64 bits.
    EXPECT_EQ(prizeOf(200, 2000000000), 4000000000) << "no 32-bit overflow";
}

TEST_F(PrizePoolTest, TheOpeningAsksItsRowAndTheDetailDrawsTimePoolAndDraw) {
    EXPECT_FALSE(UI_Lottery_Activity(rows({}))) << "no row: nothing opens";
    socket.clear();
    // With two rows in the message the wheel takes the first, 601, and asks only for that one's
    // detail.
    PushUI(UI_Lottery_Activity(rows({601, 602})));
    ASSERT_TRUE(lotteryWheelRoot());
    EXPECT_EQ(lotteryWheelRow(), 601);
    const auto asked = socket.last<netData::stQueryDetailOAInfo>(make_cmd(28, 129));
    EXPECT_EQ(asked.mainid(), 6);
    EXPECT_EQ(asked.subid(), 601);
    EXPECT_FALSE(drawEnabled());

    const int64_t now = engine::clock().epochSeconds();
    // Begun one day ago with a length of three leaves exactly two days. The pool of 299 is drawn
    // as 0, whereas the 300 further down is drawn in full.
    detail(299, 0, now - 86400, 3);
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(kWheelPool))->getString(), "0");
    EXPECT_FALSE(drawEnabled()) << "the bit clear keeps the button";
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back(), std::make_pair(11630, false));
    EXPECT_EQ(testsupport::laidWords(at(kWheelTime)), "剩余时间:2天0小时0分钟0秒");
    // Sixty-one whole seconds off two days gives 1 day, 23 hours, 58 minutes and 59 seconds, so
    // every unit of the text has to borrow from the next.
    seconds(61.05);
    EXPECT_EQ(testsupport::laidWords(at(kWheelTime)), "剩余时间:1天23小时58分钟59秒");

    detail(300, 1, now, 1);
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(kWheelPool))->getString(), "300");
    EXPECT_TRUE(drawEnabled());
    EXPECT_EQ(dots.back(), std::make_pair(11630, true));
    // The award mask is unpacked into one entry per bit of a 32-bit value, whatever bits are set.
    EXPECT_EQ(lotteryCanAward().size(), 32u);
    EXPECT_EQ(nDBIndexValue, 300);

    // A detail without its masks empties them.
    netData::stQueryDetailOAInfo_RET bare;
    g_update_LotteryDetailed(bare);
    EXPECT_TRUE(lotteryCanAward().empty());
    EXPECT_TRUE(lotteryAwarded().empty());
}

TEST_F(PrizePoolTest, ADrawTurnsThirtySevenFramesOntoItsSectorAndAnnouncesThePrize) {
    PushUI(UI_Lottery_Activity(rows({601})));
    // The pool of 1234 fixes the prizes below: 2468 at stop 7 with its 200 %, and 123 at stop 1
    // with its 10 %.
    detail(1234, 1, engine::clock().epochSeconds(), 1);
    socket.clear();
    tap(at(kWheelDraw));
    ASSERT_TRUE(widget(46003, "副本提示")) << "the draw asks first";
    EXPECT_EQ(testsupport::laidWords(widget(46002, "副本提示")), "您确认以当前奖池金额参与抽奖吗？");
    // Only this confirmation sends the draw request; the tap on the wheel's own button just opened
    // the dialog.
    tap(widget(46003, "副本提示"));
    EXPECT_EQ(socket.count(make_cmd(28, 219)), 1);
    drawn(0, 7);
    EXPECT_FALSE(drawEnabled());
    engine::Node* pointer = at(kWheelPointer);
    // After 36 frames the pointer has made two full turns, 720 degrees. Frame 37 alone sets the
    // sector's angle, shows the announcement and enables the button again.
    frames(36);
    EXPECT_FLOAT_EQ(pointer->getRotation(), 720);
    EXPECT_FALSE(showed(kPrizeAnnounceMsg));
    frames(1);
    EXPECT_NEAR(pointer->getRotation(), 360.0 / 7, 1e-3);
    EXPECT_TRUE(drawEnabled());
    EXPECT_EQ(lastShown(kPrizeAnnounceMsg), "恭喜你在欢乐大转盘中获得2468元宝");

    // A refusal turns nothing; a sector the wheel lacks turns and says nothing.
    drawn(2, 0);
    EXPECT_TRUE(showed(kPrizeRefusedBase + 2));
    EXPECT_TRUE(drawEnabled());
    drawn(0, 9);
    // Forty frames outlast the 37 of a spin. The pointer is back on sector 7's angle from the
    // previous draw because stop 9 has no angle of its own.
    frames(40);
    EXPECT_NEAR(pointer->getRotation(), 360.0 / 7, 1e-3);
    EXPECT_TRUE(drawEnabled());

    // Closed during a spin: the announcement at once.
    drawn(0, 1);
    // Five frames leave the spin unfinished, so the announcement found after the close can only
    // come from the close.
    frames(5);
    CloseUI_Lottery_Activity();
    EXPECT_EQ(lastShown(kPrizeAnnounceMsg), "恭喜你在欢乐大转盘中获得123元宝");
}

}  // namespace
