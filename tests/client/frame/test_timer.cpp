// Frame timers: loop counts, the arguments callbacks get, the error boundary of the tick,
// re-entrant creation and deletion, the frame-rate figures, the clock going back, the Windows
// callback accounting and the texture-memory probe.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Timer.h"
#include "engine/core/Error.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

// Drives the frame timers through simulated frames on a test clock and checks when callbacks run,
// what they receive and which timers survive. The timer table, the debug mode and the platform are
// global, so SetUp and TearDown both reset them around every test. Loading the facility fixes the
// moment from which the first tick measures, so it comes last in SetUp. Android is the default
// here because the Windows build also measures each callback; the tests of that accounting switch
// over themselves. The last test covers screens marked for redraw, which ride on the same tick.
class TimerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        resetTimers();
        loadTimerFacility();
    }
    void TearDown() override {
        resetTimers();
        setDebugMode(false);
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        EngineFixture::TearDown();
    }
    // Looks in the timer table itself. A timer whose callback threw is still found there until the
    // next tick removes it.
    bool alive(int id) const { return Timer_GetAllInfo().count(id) != 0; }
};

TEST_F(TimerTest, LoopCountsGiveTheirNumberOfCalls) {
    struct Case {
        const char* name;
        std::optional<double> interval;
        std::optional<double> loops;
        int frames;
        int calls;
        bool stillAlive;
    };
    // A count of n gives n + 1 calls, so 0 means one call; leaving it out or passing a negative
    // number means no end. A count of 0.5 never reaches 0 exactly. At 60 frames a second an
    // interval of 0.11 s is 6.6 frames, so it fires every 7th frame: 8 calls in 60 frames.
    const Case cases[] = {
        {"one call after the interval", 1, 0, 120, 1, false},
        {"loops 2 gives three calls", 0.5, 2, 300, 3, false},
        {"defaults: every frame without end", std::nullopt, std::nullopt, 30, 30, true},
        {"every frame, loops 0", 0, 0, 30, 1, false},
        {"every frame, loops 3", 0, 3, 30, 4, false},
        {"a fractional count never ends", 0, 0.5, 30, 30, true},
        {"an every-frame count of 99999 is not counted down", 0, 99999, 30, 30, true},
        {"a negative count never ends", 0.11, -5, 60, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTimers();
        int calls = 0;
        const int id = Timer_Create([&](double) { ++calls; }, c.interval, c.loops, "x");
        frames(c.frames);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(alive(id), c.stillAlive);
    }
    resetTimers();
    const int uncounted = Timer_Create([] {}, 0, 99999, "x");
    frames(5);
    // The stored count is untouched after five calls, which shows that 99999 is treated as endless
    // and not merely as long.
    EXPECT_EQ(Timer_GetAllInfo().at(uncounted).cloops, 99999);
}

TEST_F(TimerTest, CallbacksGetTheFrameTimeOrTheTimeSinceTheirCountdownWasReset) {
    std::vector<double> every, interval;
    // Without an interval the callback gets the duration of the frame, and with one the time since
    // its countdown was last reset.
    Timer_Create([&](double dt) { every.push_back(dt); }, "every frame");
    Timer_Create([&](double dt) { interval.push_back(dt); }, 1, -1, "interval");
    frames(4, 0.3f);
    ASSERT_EQ(every.size(), 4u);
    EXPECT_NEAR(every[0], 0.3, 1e-6);
    // Fired at 1.2 s with the interval plus the overshoot; the overshoot is then dropped, so
    // the next call comes four frames later again, not three.
    ASSERT_EQ(interval.size(), 1u);
    EXPECT_NEAR(interval[0], 1.2, 1e-6);
    frames(3, 0.3f);
    EXPECT_EQ(interval.size(), 1u);
    frames(1, 0.3f);
    EXPECT_EQ(interval.size(), 2u);

    // An interval shorter than the frame runs every frame with the frame time; once frames get
    // shorter it falls back to the countdown, which still holds its interval.
    resetTimers();
    std::vector<double> args;
    Timer_Create([&](double dt) { args.push_back(dt); }, 0.02, -1, "x");
    // A frame of 0.033 s is longer than the 0.02 s interval, so each of the three frames makes a
    // call.
    frames(3, 1.0f / 30);
    ASSERT_EQ(args.size(), 3u);
    EXPECT_NEAR(args[2], 1.0 / 30, 1e-6);
    args.clear();
    // Now two frames of 0.0125 s are needed to pass 0.02 s. Four frames make two calls, each given
    // 0.025.
    frames(4, 0.0125f);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_NEAR(args[0], 0.025, 1e-6);
}

TEST_F(TimerTest, FalseEndsATimerAndOtherResultsKeepIt) {
    // Three timers that stay, called in five frames, make 15. The other two run once each.
    int keep = 0, stop = 0, selfDeleted = 0;
    Timer_Create(
        [&] {
            ++keep;
            return true;
        },
        "true");
    Timer_Create([&](double) { ++keep; }, "nothing");
    Timer_Create(
        [&] {
            ++keep;
            // An int, so the result is not the bool false that ends a timer.
            return 0;  // not false
        },
        "zero");
    Timer_Create(
        [&] {
            ++stop;
            return false;
        },
        "false");
    int self = 0;
    // The id is assigned after the lambda is made, so it is captured by reference and read when
    // the callback runs.
    self = Timer_Create(
        [&] {
            ++selfDeleted;
            Timer_Delete(self);
            // Returning true does not bring back a timer that deleted itself.
            return true;
        },
        "deletes itself");
    frames(5);
    EXPECT_EQ(keep, 15);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(selfDeleted, 1);
    EXPECT_EQ(Timer_GetAllInfo().size(), 3u);
    // Neither id belongs to a timer, and deleting them changes nothing.
    Timer_Delete(0);
    Timer_Delete(12345);
    EXPECT_EQ(Timer_GetAllInfo().size(), 3u);
}

TEST_F(TimerTest, AFailingCallbackEndsTheTickAndIsRemovedAtTheNextOne) {
    std::vector<std::string> errors;
    engine::setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    int failing = 0, later = 0;
    const int bad = Timer_Create(
        [&](double) -> bool {
            ++failing;
            // The error ends the whole tick, so "good", which is next in order, misses this frame.
            // The handler receives the message once.
            throw engine::ScriptError("broken countdown");
        },
        "bad");
    const int good = Timer_Create([&](double) { ++later; }, "good");
    frames(1);
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(later, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken countdown"), std::string::npos);
    EXPECT_TRUE(alive(bad));
    // The next tick removes the failed timer without calling it and then serves the others: "good"
    // gets all three frames.
    frames(3);
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(later, 3);
    EXPECT_FALSE(alive(bad));
    EXPECT_TRUE(alive(good));
}

TEST_F(TimerTest, CallbacksMayCreateAndDeleteTimersTheirOwnIncluded) {
    std::vector<std::string> order;
    int victim = 0;
    auto words = std::make_shared<std::string>("still here");
    int self = 0;
    // Deletes itself, then reads what it captured: the callable outlives its own deletion.
    self = Timer_Create(
        [&, words] {
            Timer_Delete(self);
            order.push_back(*words);
        },
        "self");
    Timer_Create(
        [&] {
            order.push_back("killer");
            // The victim comes later in the same tick and must not run any more, although it was
            // in the table when the tick began.
            Timer_Delete(victim);
            // A timer made during a tick waits for the next one, so "child" is absent after the
            // first frame.
            Timer_Create([&] { order.push_back("child"); }, 0, 0, "child");
        },
        0, 0, "killer");
    victim = Timer_Create([&] { order.push_back("victim"); }, "victim");
    // Gives up the test's own share, so the string now lives through the callback's copy alone.
    // Reading it after Timer_Delete would fail if deletion destroyed the running callable.
    words.reset();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"still here", "killer"}));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"still here", "killer", "child"}));
    // The two that ran on loops 0 ended themselves, and the other two were deleted.
    EXPECT_TRUE(Timer_GetAllInfo().empty());
}

TEST_F(TimerTest, AfterManyDeletionsTimersStillTickInTheOrderTheyWereMade) {
    std::vector<std::string> calls;
    std::vector<int> ids;
    bool first = true;
    Timer_Create(
        [&] {
            calls.push_back("K");
            // Limits the deletion and the new timer to the first tick; later calls just record
            // their turn.
            if (!first) return;
            first = false;
            Timer_Delete(ids[7]);  // later in the order: skipped in this tick
            Timer_Create([&] { calls.push_back("child"); }, "child");
        },
        "killer");
    for (int i = 0; i < 10; ++i) {
        ids.push_back(Timer_Create([&calls, i] { calls.push_back(std::to_string(i)); }, "t"));
    }
    // Removes six of the eleven timers before any tick, leaving K, 1, 4, 7 and 9. K then deletes 7
    // in the first tick, so 1, 4 and 9 follow it.
    for (int i : {0, 2, 3, 5, 6, 8}) Timer_Delete(ids[static_cast<size_t>(i)]);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"K", "1", "4", "9"}));
    calls.clear();
    frames(1);
    // The new timer joins at the end, whatever places the deletions left free in the middle.
    EXPECT_EQ(calls, (std::vector<std::string>{"K", "1", "4", "9", "child"}));
    EXPECT_EQ(Timer_GetAllInfo().size(), 5u);
}

TEST_F(TimerTest, WithoutACallbackOrACommentNoTimerIsMade) {
    auto& scheduler = engine::Director::instance().scheduler();
    // A missing callback is refused with id 0, before the facility enters itself in the engine's
    // scheduler; the count below is still 0.
    EXPECT_EQ(Timer_Create(nullptr, 1, 0, "x"), 0);
    EXPECT_EQ(Timer_Create(std::function<void()>(), "x"), 0);
    EXPECT_EQ(scheduler.entryCount(), 0u);
    // The caller stops at the error, and the engine entry exists already.
    bool afterCall = false;
    EXPECT_THROW(
        {
            Timer_Create([] {}, 1);
            afterCall = true;
        },
        engine::ScriptError);
    EXPECT_FALSE(afterCall);
    EXPECT_TRUE(Timer_GetAllInfo().empty());
    EXPECT_EQ(scheduler.entryCount(), 1u);
    // Ids are never reused: the next timer after the refused one is 1.
    EXPECT_EQ(Timer_Create([] {}, "x"), 1);
    // However many timers there are, the facility keeps a single scheduler entry and goes through
    // its own table on each tick.
    EXPECT_EQ(Timer_Create([] {}, "x"), 2);
    EXPECT_EQ(scheduler.entryCount(), 1u);
}

TEST_F(TimerTest, RecordsKeepTheDebugTextAndLevel) {
    const int a = Timer_Create([] {}, 0.5, -1, "倒计时", 3);
    const int b = Timer_Create([] {}, "x");
    // The record lives in the table, so this reference holds as long as the timer is not deleted.
    const Timer_Data& ta = Timer_GetAllInfo().at(a);
    EXPECT_EQ(ta.cinfo, "间隔0.5; 循环-1; 注释倒计时");
    EXPECT_EQ(ta.clevel, 3);
    // The countdown starts at the full interval.
    EXPECT_EQ(ta.cTempLeft, 0.5);
    EXPECT_EQ(ta.UsedCpuTime, 0);
    // An empty value means never measured, which differs from a measured time of 0.
    EXPECT_FALSE(ta.LastUseCpuTime);
    // The debug text spells out the defaults: interval 0 and loops -1.
    EXPECT_EQ(Timer_GetAllInfo().at(b).cinfo, "间隔0; 循环-1; 注释x");
    EXPECT_EQ(Timer_GetAllInfo().at(b).clevel, 0);
}

TEST_F(TimerTest, TheFirstTickMeasuresFromTheFacilityLoading) {
    // Time that passes between loading and the first frame belongs to that frame: 2 s and 0.25 s
    // give 2.25. That is also why the rate below is 0, as 1 / 2.25 is under one frame a second.
    clock.advance(2);
    double got = 0;
    Timer_Create([&](double dt) { got = dt; }, 1, 0, "x");
    frames(1, 0.25f);
    EXPECT_NEAR(got, 2.25, 1e-6);
    EXPECT_EQ(Get_Now_Fps(), 0);
}

TEST_F(TimerTest, FrameRatesAndAClockThatGoesBack) {
    // The facility is not in the engine's scheduler until a timer is made, so without this one no
    // frame would be measured.
    Timer_Create([] {}, "x");
    frames(1);  // the first frame measures from loading
    frames(9, 0.01f);
    frames(9, 0.03f);
    // The rate of the last frame as a whole number: 1 / 0.03 is 33.3, cut to 33.
    EXPECT_EQ(Get_Now_Fps(), 33);
    EXPECT_EQ(Get_Now_DFPS(), 0);  // 19 frames so far
    frames(1, 0.03f);
    // The average takes 20 frames: 20 / 0.4067 s is 49.2, shown as 49. Until then it reads 0.
    EXPECT_EQ(Get_Now_DFPS(), 49);  // 20 frames in 1/60 + 0.39 s

    // A frame of no time and a frame that goes back give rates of 0.
    frames(1, 0.0f);
    EXPECT_EQ(Get_Now_Fps(), 0);
    resetTimers();
    loadTimerFacility();
    int every = 0, interval = 0;
    Timer_Create([&] { ++every; }, "every");
    Timer_Create([&] { ++interval; }, 1, -1, "interval");
    frames(2, 0.25f);
    // Together with the frame that follows, the clock goes from 0.5 s to 0 s, so that tick sees a
    // negative time and calls nothing.
    clock.advance(-0.75);
    frames(1, 0.25f);  // the clock stands 0.5 s back
    EXPECT_EQ(Get_Now_Fps(), 0);
    EXPECT_EQ(every, 2);
    // The countdown had run for 0.5 s and lost it again. After these three frames it stands at
    // 0.75 s, still short of its second.
    frames(3, 0.25f);
    EXPECT_EQ(interval, 0);  // delayed by the 0.5 s
    frames(2, 0.25f);
    EXPECT_EQ(interval, 1);
    // Two calls before the step back and five after it; the frame that went back made none.
    EXPECT_EQ(every, 7);
    EXPECT_EQ(Timer_TickedCount(), 2);
}

TEST_F(TimerTest, TheWindowsBuildAccountsForEachCallback) {
    engine::setTargetPlatform(engine::TargetPlatform::Windows);
    setDebugMode(true);
    testsupport::LogCapture log;
    // Binary fractions, so the measured times print exactly.
    const int slow = Timer_Create([&] { clock.advance(1.0 / 256); }, "slow");
    Timer_Create([&] { clock.advance(1.0 / 2048); }, "fast");
    Timer_Create([&] { clock.advance(1.0 / 2048); }, "fast");
    frames(3, 0.1f);
    const Timer_Data& t = Timer_GetAllInfo().at(slow);
    ASSERT_TRUE(t.LastUseCpuTime);
    EXPECT_EQ(*t.LastUseCpuTime, 1.0 / 256);
    // The last time is per call and the used time is a sum: three frames make 3/256.
    EXPECT_EQ(t.UsedCpuTime, 3.0 / 256);

    Timer_ShowCpuRank();
    Timer_ShowCpuRank_Same();
    std::vector<std::string> lines;
    // Keeps the ranking lines and cuts the seven characters of "timer: ", since other entries may
    // share the log.
    for (const std::string& l : log.lines()) {
        if (l.rfind("timer: ", 0) == 0) lines.push_back(l.substr(7));
    }
    // Three lines from the ranking by timer and two from the ranking by equal debug text.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "0.01171875  -- 间隔0; 循环-1; 注释slow");
    EXPECT_EQ(lines[1], "0.00146484375  -- 间隔0; 循环-1; 注释fast");
    EXPECT_EQ(lines[2], lines[1]);
    EXPECT_EQ(lines[3].rfind("0.01171875  -- 间隔0; 循环-1; 注释slow【1】", 0), 0u);
    // The two "fast" timers are merged, with their number in brackets: 2 x 3/2048 is 0.0029296875.
    // Both rankings put the largest time first.
    EXPECT_EQ(lines[4].rfind("0.0029296875  -- 间隔0; 循环-1; 注释fast【2】", 0), 0u);

    // Every 2 s, the calls slower than 1 ms go to the debug log.
    log.clear();
    frames(20, 0.1f);
    // Twenty frames of 0.1 s cover one interval. The slow timer is over the 1 ms threshold; the
    // fast ones, at 0.49 ms, are left out.
    EXPECT_EQ(log.count("计时器消耗："), 1);
    EXPECT_EQ(log.count(std::to_string(slow) + "计时器消耗："), 1);

    Timer_ClsAllInfo();
    for (const auto& [id, timer] : Timer_GetAllInfo()) EXPECT_EQ(timer.UsedCpuTime, 0);
}

TEST_F(TimerTest, OtherPlatformsDoNotMeasureCallbacks) {
    // The callback takes 4 ms of clock time, which would be recorded on Windows, yet both fields
    // stay unset here.
    const int id = Timer_Create([&] { clock.advance(0.004); }, "x");
    frames(3);
    EXPECT_FALSE(Timer_GetAllInfo().at(id).LastUseCpuTime);
    EXPECT_EQ(Timer_GetAllInfo().at(id).UsedCpuTime, 0);
    EXPECT_EQ(engine::Director::instance().scheduler().entryCount(), 1u);
}

TEST_F(TimerTest, TheMemoryProbeReadsTheSecondNumberOfTheSummary) {
    struct Case {
        const char* summary;
        int megabytes;
        bool keeps;
    };
    // The second number is divided by 1024 and cut: 214999 gives 209 and 215040 gives exactly 210.
    // A third number is ignored. A readable 0 counts as a figure and keeps the probe running,
    // while a missing or unreadable number gives -1 and false.
    const Case cases[] = {
        {"3,214999", 209, true}, {"3,215040,17", 210, true},
        {"0,0", 0, true},        {"7", -1, false},
        {"", -1, false},         {"a,b", -1, false},
        {"3,lots", -1, false},
    };
    // Before the first reading the figure is 0, not the -1 of a failed one.
    EXPECT_EQ(Get_Video_Menmory(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        setTextureSummarySource([&] { return std::string(c.summary); });
        EXPECT_EQ(Timer_Refresh(), c.keeps);
        EXPECT_EQ(Get_Video_Menmory(), c.megabytes);
    }
    // As a timer, the probe ends itself once the figure is gone.
    std::string summary = "1,4096";
    // Captured by reference, so changing the text below changes what the probe reads next.
    setTextureSummarySource([&] { return summary; });
    const int probe = Timer_Create(Timer_Refresh, 1, std::nullopt, "清理内存");
    // One frame more than a second, so rounding in the sum of frame times cannot hold back the
    // call.
    frames(61);
    EXPECT_EQ(Get_Video_Menmory(), 4);
    summary = "nothing";
    frames(61);
    EXPECT_EQ(Get_Video_Menmory(), -1);
    // The probe returned false, which ends it like any other callback.
    EXPECT_FALSE(alive(probe));
}

TEST_F(TimerTest, ADirectorResetStartsTheFacilityAfresh) {
    int stale = 0, fresh = 0;
    Timer_Create([&] { ++stale; }, "old run");
    frames(1);
    // The reset empties the engine's scheduler, and the next Timer_Create has to notice it and
    // enter the facility again. The old timer is gone from the table and does not run in the new
    // one.
    engine::Director::instance().reset();
    Timer_Create([&] { ++fresh; }, "new run");
    frames(3);
    EXPECT_EQ(stale, 1);
    EXPECT_EQ(fresh, 3);
    EXPECT_EQ(Timer_GetAllInfo().size(), 1u);
}

// A burst of marks costs one redraw per screen at the next tick, the last redraw given winning;
// a redraw that marks again runs in the tick after, and a reset forgets what waits.
TEST_F(TimerTest, ScreensMarkedChangedRedrawOnceAtTheNextTick) {
    std::vector<std::string> runs;
    for (int i = 0; i < 10000; ++i) {
        markScreenChanged("gems", [&runs] { runs.push_back("gems"); });
        // Each mark replaces the redraw waiting under that name, and the index tells which one
        // finally ran: 9999, the last.
        markScreenChanged("friends", [&runs, i] { runs.push_back("friends " + std::to_string(i)); });
    }
    EXPECT_TRUE(runs.empty()) << "nothing redraws inside the burst";
    EXPECT_TRUE(isScreenMarkedChanged("gems"));
    frames(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"gems", "friends 9999"}));
    // The mark is cleared once the redraw has run, so the further frames below do nothing.
    EXPECT_FALSE(isScreenMarkedChanged("gems"));
    frames(3);
    EXPECT_EQ(runs.size(), 2u);

    markScreenChanged("gems", [&runs] {
        runs.push_back("again");
        // Marked from inside its own redraw: the new function waits for the next tick, which keeps
        // a screen that marks itself from looping within one frame.
        markScreenChanged("gems", [&runs] { runs.push_back("after"); });
    });
    frames(1);
    EXPECT_EQ(runs.back(), "again");
    frames(1);
    EXPECT_EQ(runs.back(), "after");

    markScreenChanged("gems", [&runs] { runs.push_back("stale"); });
    resetTimers();
    // The waiting redraws are reset apart from the timers. With both cleared, "stale" never runs,
    // and a mark made after loading works normally.
    resetMarkedRedraws();
    loadTimerFacility();
    markScreenChanged("friends", [&runs] { runs.push_back("fresh"); });
    frames(1);
    EXPECT_EQ(runs.back(), "fresh");
    // gems, friends 9999, again, after and fresh: five runs, with no "stale" among them.
    EXPECT_EQ(runs.size(), 5u);
}

}  // namespace
