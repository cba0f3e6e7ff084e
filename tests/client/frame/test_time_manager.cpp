// The server clock: one second per tick, the per-second functions under their keys, the time
// of day at UTC+8, and what a failing or removed function does to the rest of a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/TimeManager.h"
#include "engine/core/Error.h"
#include "support/EngineFixture.h"

using namespace client;

namespace {

// Runs the server clock through simulated frames, 60 to a second, and watches both its time and
// the functions called once per tick. The clock is one global object, so the module is loaded anew
// before and after each test; otherwise a function that captured a test's local variables would
// stay registered under its key. CreateGameTimer has to come before time can pass, while
// SynServerTimeSeconds sets the time at once, with or without a running timer.
class TimeManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loadTimeModule();
    }
    void TearDown() override {
        loadTimeModule();
        EngineFixture::TearDown();
    }
    // n seconds of 60 frames each.
    void seconds(int n) { frames(60 * n); }
};

TEST_F(TimeManagerTest, TicksOncePerSecondFromItsOneEntry) {
    EXPECT_EQ(TimeManager.GetServerTimeSeconds(), 0);
    seconds(2);
    EXPECT_EQ(TimeManager.GetServerTimeSeconds(), 0);  // nothing ticks before CreateGameTimer
    TimeManager.CreateGameTimer();
    // The second call must not add a second scheduler entry, or the clock would run at double
    // speed.
    TimeManager.CreateGameTimer();
    EXPECT_EQ(engine::Director::instance().scheduler().entryCount(), 1u);
    TimeManager.SynServerTimeSeconds(1400000000);
    seconds(3);
    EXPECT_EQ(TimeManager.GetServerTimeSeconds(), 1400000003);
    // A long frame is one call, one second.
    frames(1, 5.0f);
    EXPECT_EQ(TimeManager.GetServerTimeSeconds(), 1400000004);
}

TEST_F(TimeManagerTest, FallsBehindWhileTheApplicationIsInTheBackground) {
    TimeManager.CreateGameTimer();
    TimeManager.SynServerTimeSeconds(5000);
    seconds(2);
    engine::Director::instance().enterBackground();
    // These thirty seconds add nothing, and nothing is caught up later: 5002 before the pause,
    // 5004 after two more seconds in the foreground.
    seconds(30);
    EXPECT_EQ(TimeManager.GetServerTimeSeconds(), 5002);
    engine::Director::instance().enterForeground();
    seconds(2);
    EXPECT_EQ(TimeManager.GetServerTimeSeconds(), 5004);  // behind until the next 2-64
}

TEST_F(TimeManagerTest, TimeOutIsTrueOnlyForEarlierTimes) {
    TimeManager.CreateGameTimer();
    TimeManager.SynServerTimeSeconds(1000);
    // The comparison is strict: a time equal to the clock is not yet over. One tick later the
    // clock stands at 1001 and 1000 has passed.
    EXPECT_FALSE(TimeManager.TimeOut(1000));
    EXPECT_FALSE(TimeManager.TimeOut(1001));
    EXPECT_TRUE(TimeManager.TimeOut(999));
    seconds(1);
    EXPECT_TRUE(TimeManager.TimeOut(1000));
}

TEST_F(TimeManagerTest, TimeOfDayIsTheServersZone) {
    struct Case {
        int64_t time;
        ServerTimeOfDay expected;
    };
    // Eight hours are added before the day is cut off: 57599 + 28800 is 86399, the last second of
    // a day, and 16:53:20 wraps past midnight to 0:53:20. The row with -1 gives 28799, or 7:59:59,
    // so a time before 1970 must not produce negative parts.
    const Case cases[] = {
        {1400000000, {0, 53, 20}},  // 16:53:20 UTC
        {1400025200, {7, 53, 20}},  // 23:53:20 UTC
        {0, {8, 0, 0}},
        {57599, {23, 59, 59}},
        {-1, {7, 59, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        TimeManager.SynServerTimeSeconds(c.time);
        const auto [hour, minute, second] = TimeManager.GetServerTimeDetail();
        EXPECT_EQ(hour, c.expected.hour);
        EXPECT_EQ(minute, c.expected.minute);
        EXPECT_EQ(second, c.expected.second);
    }
}

TEST_F(TimeManagerTest, AKeyHoldsOneFunctionUntilItIsRemoved) {
    std::vector<std::string> calls;
    TimeManager.CreateGameTimer();
    TimeManager.AddSchedulerFunction("k", [&] { calls.push_back("f"); });
    // The key is taken, so g is ignored and f goes on being called. Replacing a function takes a
    // removal first, as done below.
    TimeManager.AddSchedulerFunction("k", [&] { calls.push_back("g"); });
    seconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"f", "f"}));
    TimeManager.RemoveSchedulerFunction("k");
    // Removing an unknown key is harmless.
    TimeManager.RemoveSchedulerFunction("never registered");
    TimeManager.AddSchedulerFunction("k", [&] { calls.push_back("g"); });
    seconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"f", "f", "g"}));
}

TEST_F(TimeManagerTest, ExtraArgumentsArePassedOnEveryCall) {
    std::vector<std::string> calls;
    TimeManager.CreateGameTimer();
    TimeManager.AddSchedulerFunction(
        "countSortCD", [&](int n, std::string s) { calls.push_back(std::to_string(n) + s); }, 3,
        std::string("a"));
    ASSERT_EQ(TimeManager.schedulerArgs("countSortCD").size(), 2u);
    // any_cast succeeds on the exact type alone, so this also shows that the 3 is kept as an int.
    EXPECT_EQ(std::any_cast<int>(TimeManager.schedulerArgs("countSortCD")[0]), 3);
    seconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"3a", "3a"}));
}

TEST_F(TimeManagerTest, AFailingFunctionSkipsTheRestOfItsSecondAndStays) {
    std::vector<std::string> errors;
    engine::setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    int broken = 0, after = 0;
    bool fail = true;
    TimeManager.CreateGameTimer();
    TimeManager.SynServerTimeSeconds(100);
    // Keys are visited in order here, so "a" comes before "b".
    TimeManager.AddSchedulerFunction("a", [&] {
        ++broken;
        // The throw leaves the tick, so "b" gets no call in this second. The clock has already
        // moved to 101 by then, so a broken function does not cost time.
        if (fail) throw engine::ScriptError("countdown label gone");
    });
    TimeManager.AddSchedulerFunction("b", [&] { ++after; });
    seconds(1);
    EXPECT_EQ(TimeManager.GetServerTimeSeconds(), 101);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(errors.size(), 1u);
    // The function was not removed for failing. Once it stops throwing, it and "b" run normally
    // again in the next second.
    fail = false;
    seconds(1);
    EXPECT_EQ(broken, 2);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction("a"));
}

TEST_F(TimeManagerTest, FunctionsMayRemoveKeysDuringATick) {
    std::vector<std::string> calls;
    TimeManager.CreateGameTimer();
    TimeManager.AddSchedulerFunction("a", [&] {
        // Removes itself while it is being called and "b" before its turn. "b" must not run even
        // in this tick, and "c" behind it must not be skipped.
        calls.push_back("a");
        TimeManager.RemoveSchedulerFunction("a");
        TimeManager.RemoveSchedulerFunction("b");
    });
    TimeManager.AddSchedulerFunction("b", [&] { calls.push_back("b"); });
    TimeManager.AddSchedulerFunction("c", [&] { calls.push_back("c"); });
    seconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));
}

}  // namespace
