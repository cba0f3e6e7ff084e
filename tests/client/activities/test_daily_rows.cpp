// The daily list's rows: the next opening of a timed activity and the two durations, the timed
// tab's condition lines and their countdown, the count lines, the idle row's time, the info
// popup of an icon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "ActivitiesFixture.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityInfoPopup.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/ActivityTime.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityRows.h"
#include "client/activities/WelfareState.h"
#include "client/copies/CopyHud.h"
#include "client/frame/TimeManager.h"
#include "client/support/NodeText.h"
#include "engine/ui/Widget.h"

namespace {

using namespace client;
using testsupport::textUnder;

// Tuesday 2023-11-14 10:00 UTC.
constexpr int64_t kTuesday10 = 1699956000;
constexpr int64_t kHour = 3600, kDay = 86400;

// The zone the dates and openings are read in, for one test.
class UtcZone {
public:
    // The old value is copied into a string before setenv runs, because the pointer getenv returns
    // may go stale once the environment changes. tzset then makes the C time functions read the
    // new zone.
    UtcZone() {
        if (const char* tz = std::getenv("TZ")) old_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        // An absent TZ and an empty one are different settings, so a variable that was not set is
        // removed again rather than set to an empty string. Without the final tzset, later tests
        // could keep reading dates in UTC.
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// Window bounds are seconds since midnight, so 72000/75600 is 20:00 to 21:00 and 43200/45000 is
// 12:00 to 12:30. The result is the number of seconds from now to the next beginning, not a point
// in time. No value comes back inside a window, without windows, or when the next listed day is
// too far off.
TEST(ActivityTimeTest, TheNextOpeningWalksTheListedDaysAndWindows) {
    UtcZone utc;
    struct Case {
        const char* week;
        const char* times;
        int64_t now;
        std::optional<int64_t> next;
    };
    // Wednesday 10:00, so adding 10 hours gives 20:00, the window's begin, and adding 11 gives its
    // end.
    const int64_t wed = kTuesday10 + kDay;
    // The rows pin the edges. At exactly 20:00 the answer is already Friday's opening, 48 hours
    // on, and at exactly 21:00 the window counts as over, which leaves 47 hours. A week of "0" or
    // an empty one lists every day, and windows may come in any order: at 13:00 the 21:00 window
    // is found although it is written before the noon one.
    const Case cases[] = {
        {"1,3,5", "72000/75600", kTuesday10, 34 * kHour},                 // Wednesday 20:00
        {"1,3,5", "72000/75600", wed + 10 * kHour + 1800, std::nullopt},  // inside Wednesday's window
        {"1,3,5", "72000/75600", wed + 11 * kHour, 47 * kHour},           // exactly at its end
        {"1,3,5", "72000/75600", wed + 10 * kHour, 48 * kHour},           // exactly at its begin
        {"1,3,5", "72000/75600", wed + 11 * kHour + 1, 47 * kHour - 1},   // after it: Friday
        {"0", "75600/77400,43200/45000", kTuesday10 + 3 * kHour, 8 * kHour},  // between windows
        {"", "43200/45000", kTuesday10, 2 * kHour},                        // before the first
        {"0", "43200/45000", kTuesday10 + 12 * kHour, 14 * kHour},         // after the last
        {"2", "43200/45000", kTuesday10 + 12 * kHour, std::nullopt},       // next listed day too far
        {"0", "", kTuesday10, std::nullopt},                               // no windows
        {"x,3", "bad,72000-1,72000/75600", kTuesday10, 34 * kHour},        // unreadable pieces skipped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextActivityOpening(readActivitySchedule(c.week, c.times), c.now), c.next)
            << c.week << " " << c.times << " at " << c.now;
    }
    // 34 hours split into one day and 10 hours; the minutes and seconds are zero and leave no
    // text.
    EXPECT_EQ(activityDurationLong(34 * kHour), "1天10时");
    EXPECT_EQ(activityDateText(kTuesday10), "2023_11_14");
}

// The long form drops zero parts and folds 24 hours into a day, so zero seconds give an empty
// string. The short form keeps two units and does not fold into days: 3725 seconds lose their last
// 5, and 86400 read as 24 hours 0 minutes.
TEST(ActivityTimeTest, TheTwoDurations) {
    struct Case {
        int64_t seconds;
        const char* longForm;
        const char* shortForm;
    };
    for (const Case c : {Case{3725, "1时2分5秒", "1时2分"}, Case{86400, "1天", "24时0分"},
                         Case{125, "2分5秒", "2分5秒"}, Case{5, "5秒", "5秒"}, Case{0, "", "0秒"},
                         Case{-5, "", "-5秒"}}) {
        EXPECT_EQ(activityDurationLong(c.seconds), c.longForm) << c.seconds;
        if (c.seconds >= 0) {
            EXPECT_EQ(activityDurationShort(c.seconds), c.shortForm) << c.seconds;
        }
    }
}

// The zone member is constructed before SetUp runs and destroyed after TearDown, so every date
// these tests read falls in UTC. The helpers count rows and cells from 1 and look widgets up by
// tag within a row.
class DailyRowsTest : public activitiestest::ActivitiesFixture {
protected:
    void SetUp() override {
        ActivitiesFixture::SetUp();
        // The rows count from the server's time, so it is set from the fixture's clock before a
        // test opens a tab. The base SetUp comes first, as the fixture has to be ready.
        TimeManager.SynServerTimeSeconds(clock.epochSeconds());  // Tuesday 22:13:20 UTC
    }
    void TearDown() override {
        // This is a global that one test sets to 3725; left alone, it would carry over into the
        // next test.
        g_LeftTimeMap = 0;
        ActivitiesFixture::TearDown();
    }
    engine::Node* open(int tab) { return show(UI_AcitivityInfo(tab)); }
    // Both cells of a row use the same tags, the right one shifted by kRowCellStride. Cell 1 adds
    // nothing and cell 2 adds one stride. A missing row gives an empty string, so the comparison
    // fails instead of the test crashing.
    static std::string cellText(int row, int cell, int tag) {
        engine::Widget* item = UI_AcitivityInfo_Element(row, false);
        return item ? textUnder(FindWidByTag(item, tag + (cell - 1) * kRowCellStride)) : "";
    }
    // Gives null when the row is missing or the tag holds no Widget. The tests dereference the
    // result directly, so they ask for cells they expect to exist.
    static engine::Widget* go(int row, int cell) {
        engine::Widget* item = UI_AcitivityInfo_Element(row, false);
        return item ? dynamic_cast<engine::Widget*>(FindWidByTag(item, kRowCellGo + (cell - 1) * kRowCellStride))
                    : nullptr;
    }
    // A missing dot and a hidden one both read as false, so a false answer alone does not prove
    // that the row exists.
    static bool dot(int row, int cell) {
        engine::Widget* item = UI_AcitivityInfo_Element(row, false);
        engine::Node* d = item ? FindWidByTag(item, kRowCellDot + (cell - 1) * kRowCellStride) : nullptr;
        return d && d->isVisible();
    }

    UtcZone utc;
};

TEST_F(DailyRowsTest, TheTimedTabShowsOpenLockedBrokenAndCountingDownEntries) {
    // Index 3 is open and belongs to the first cell; index 6 is the carnival's and is closed,
    // which is why its cell counts down instead.
    snapshot({{3, true, 0}, {6, false, 0}});
    open(kActivityTabTimed);
    // By level: 33 34 | 32 31 | 35 36 | 37.
    EXPECT_EQ(cellText(1, 1, kRowCellCondition), "可参与");
    EXPECT_TRUE(go(1, 1)->isTouchEnabled());
    EXPECT_TRUE(dot(1, 1));
    // The carnival opens at 19:00 tomorrow: 20 h 46 min 40 s from Tuesday 22:13:20.
    EXPECT_EQ(cellText(1, 2, kRowCellCondition), "20时46分40秒后开启");
    EXPECT_FALSE(go(1, 2)->isTouchEnabled());
    EXPECT_FALSE(dot(1, 2));
    EXPECT_EQ(cellText(2, 1, kRowCellCondition), "35级开启");
    EXPECT_EQ(cellText(2, 2, kRowCellCondition), "40级开启");
    // Seven entries fill three rows and the left cell of a fourth. That last one, 37, has an
    // unusable table row, so its cell shows the error text and its button stays disabled.
    EXPECT_EQ(cellText(4, 1, kRowCellCondition), "表格配置错误");
    EXPECT_FALSE(go(4, 1)->isTouchEnabled());
    EXPECT_FALSE(FindWidByTag(UI_AcitivityInfo_Element(4, false), kRowCellContainer + kRowCellStride)->isVisible())
        << "an odd last row hides its right cell";

    // The value is copied out before the frames run, since the same counter is read again
    // afterwards. Two ticks take off a full second; the 0.9 leaves room for rounding.
    const double before = *limitTimeLeft(1, 2);
    frames(60);  // one second: two half-second ticks
    const double left = *limitTimeLeft(1, 2);
    EXPECT_LT(left, before - 0.9) << "lowered every half second";
    // The counter holds fractions while the text shows whole seconds rounded down, so the expected
    // text is built from the floor. From 74800 seconds, one second later gives 20 hours 46 minutes
    // 39 seconds.
    EXPECT_EQ(cellText(1, 2, kRowCellCondition),
              activityDurationLong(static_cast<int64_t>(std::floor(left))) + "后开启");

    // The carnival's opening notice refreshes the tab in place.
    notice(6, true);
    frames(1);
    EXPECT_EQ(cellText(1, 2, kRowCellCondition), "可参与");
    EXPECT_TRUE(go(1, 2)->isTouchEnabled());
    EXPECT_TRUE(dot(1, 2));
}

TEST_F(DailyRowsTest, CountLinesFollowTheShowTimesFlagsAndTheActivenessLineTheCount) {
    role(45);
    // Set before the tab opens, because the first drawing takes the idle row's time from it: 3725
    // seconds read as 1 hour 2 minutes in the short form.
    g_LeftTimeMap = 3725;
    open(kActivityTabDaily);
    // By level: 12 20 | 11 13 | 14 15 | 16 19 | 17 18 | 21.
    EXPECT_EQ(cellText(1, 1, kRowCellCount), "无限制参加可获得活跃:2");
    EXPECT_EQ(cellText(2, 2, kRowCellCount), "今日挂机时间:1时2分参加可获得活跃:5");
    EXPECT_EQ(cellText(6, 1, kRowCellCount), "今日次数用完参加可获得活跃:1") << "no flag gives a line";
    // The clan quest without a clan is grey without a dot.
    EXPECT_FALSE(go(4, 1)->isTouchEnabled());
    EXPECT_FALSE(dot(4, 1));

    // No frame runs between these setter calls and the checks, so the setter itself rewrites the
    // idle row's line at once, without a redraw of the list.
    g_SetGuajiTime(125);
    EXPECT_EQ(cellText(2, 2, kRowCellCount), "今日挂机时间:2分5秒参加可获得活跃:5");
    EXPECT_TRUE(go(2, 2)->isTouchEnabled());
    // Zero changes the time to the word for none and disables the button. The setter works one way
    // on the button: the 60 seconds set next do not enable it.
    g_SetGuajiTime(0);
    EXPECT_EQ(cellText(2, 2, kRowCellCount), "今日挂机时间:无参加可获得活跃:5");
    EXPECT_FALSE(go(2, 2)->isTouchEnabled());
    g_SetGuajiTime(60);
    EXPECT_FALSE(go(2, 2)->isTouchEnabled()) << "only a redraw enables it again";
}

TEST_F(DailyRowsTest, TheGoButtonMarksTodayAndItsDispatchClosesTheList) {
    open(kActivityTabDaily);
    EXPECT_TRUE(dot(1, 1));
    EXPECT_FALSE(activityVisitedToday(12));
    // Fatal on failure, because what follows depends on the button taking the tap.
    ASSERT_TRUE(go(1, 1)->isTouchEnabled());
    tap(go(1, 1));  // entry 12, the pets
    frames(1);
    EXPECT_TRUE(activityVisitedToday(12)) << "a daily entry keeps today's date";
    // Tab 0 stands for a closed list, so the list has to be opened again before the dot can be
    // checked.
    EXPECT_EQ(currentActivityTab(), 0) << "the dispatch closes the list";
    open(kActivityTabDaily);
    EXPECT_FALSE(dot(1, 1)) << "visited today";
}

TEST_F(DailyRowsTest, AnIconOpensTheInfoPopupThatGrowsWithItsTexts) {
    open(kActivityTabInstances);
    engine::Widget* item = UI_AcitivityInfo_Element(1, false);
    engine::Node* holder = FindWidByTag(item, kRowCellIcon);
    // Fatal, because front() on an empty child list would be undefined behaviour.
    ASSERT_EQ(holder->getChildren().size(), 1u) << "one framed icon";
    auto* frame = dynamic_cast<engine::Widget*>(holder->getChildren().front().get());
    ASSERT_TRUE(frame && frame->hasTouchEventListener() && frame->isTouchEnabled()) << "the icon opens the popup";
    // The redraw swaps the icon under the same holder, so the holder stays usable while the frame
    // pointer taken above must not be used again. The popup is therefore opened below by a direct
    // call with the id.
    InitUI_AcitivityInfo_Element(1);
    EXPECT_EQ(holder->getChildren().size(), 1u) << "a redraw replaces the icon";
    Item_ClickEvent_ActivityInfo(1);
    ASSERT_TRUE(activityInfoFrame());
    EXPECT_EQ(activityInfoFrame()->getContentSize().width, 310);
    EXPECT_EQ(activityInfoFrame()->getContentSize().height, 130);
    EXPECT_EQ(textUnder(widget(kInfoName)), "个人副本");
    tap(activityInfoFrame());
    frames(1);
    EXPECT_FALSE(activityInfoFrame());
    EXPECT_FALSE(GetVisibleUI_ActivityInfoView());

    // A two-line opening time grows the frame by its excess and moves the description down.
    writeTable("mydb_DailyActivity_tbl",
               R"({"1": {"des": "长", "dwLevel": 1, "dwTime": "一二三四五六七八九十一二三四", "ReadMe": "短"}})");
    Item_ClickEvent_ActivityInfo(1);
    ASSERT_TRUE(activityInfoFrame());
    // The excess over the layout's 130. The description's y starts at 4 and drops by the same
    // amount, so a growth of 20 would put it at -16.
    const float grown = activityInfoFrame()->getContentSize().height - 130;
    EXPECT_GE(grown, 20) << "one more line";
    EXPECT_NEAR(widget(kInfoReadMe)->getPositionY(), 4 - grown, 1e-3);
    Close_ActivityInfo();
    Item_ClickEvent_ActivityInfo(404);
    ASSERT_TRUE(activityInfoFrame()) << "an id without a row keeps the layout's texts";
    // The height is back at 130 after the taller popup, so one opening's growth does not carry
    // into the next.
    EXPECT_EQ(activityInfoFrame()->getContentSize().height, 130);
}

}  // namespace
