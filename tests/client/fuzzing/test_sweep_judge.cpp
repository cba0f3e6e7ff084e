// The handler sweep's judgement (benchmarks/SweepJudge.h): a case over a frame, a growth past
// its bound, a volume over its bound and a reported error each fail a run, and a handler that
// throws in the wired client writes an [error] line with its case on the program's output, the
// line the benchmark check fails the quick form on.
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/SweepJudge.h"
#include "client/frame/Commands.h"
#include "engine/core/Error.h"
#include "fuzz/ServerMessages.h"
#include "native/Framing.h"
#include "native/Inbound.h"

namespace {

using handlersweep::Case;
using handlersweep::Volume;

Case timed(const char* style, size_t count, double ms, double baseline = 1) {
    Case c;
    c.cmd = static_cast<uint16_t>(client::make_cmd(3, 3));
    c.style = style;
    c.count = count;
    c.ms = ms;
    c.baseline = baseline;
    return c;
}

TEST(SweepJudgeTest, ABoundedCaseIsOverWhenItCostsMoreThanAFrameOverItsBaseline) {
    struct Row {
        double ms;
        bool over;
    } rows[] = {{1 + 16.0, false}, {1 + 17.0, true}, {200, true}};
    for (const Row& row : rows) {
        Case c = timed("burst", 1000, row.ms);
        EXPECT_EQ(handlersweep::judgeFrame(c, "bursts", "burst over a frame"), row.over) << row.ms;
        EXPECT_EQ(handlersweep::countOver({c})["bursts"], row.over ? 1u : 0u);
        EXPECT_EQ(handlersweep::failed({c}, handlersweep::ErrorReports([](const std::string&) {})), row.over);
    }
}

TEST(SweepJudgeTest, AGrowthCountsOnlyWhereTheLargerCaseCostsMoreThanAFrame) {
    struct Row {
        double smallMs, largeMs;
        bool over;
    } rows[] = {
        {10, 160, true},   // 16 us a message against 10: past 1.5 times
        {10, 140, false},  // 14 us against 10
        {1, 16, false},    // 16 times as much a message, but within a frame
    };
    for (const Row& row : rows) {
        const Case small = timed("distinct", 1000, row.smallMs);
        Case large = timed("distinct", 10000, row.largeMs);
        handlersweep::markGrowth(large, small, "distinct_growth", "message");
        EXPECT_EQ(!large.bound.empty(), row.over) << row.largeMs;
        EXPECT_EQ(handlersweep::countOver({small, large})["distinct_growth"], row.over ? 1u : 0u);
    }
    Case notSent = timed("fill", 10000, 0);
    handlersweep::markNotSent(notSent, "fill_growth", "1000 messages");
    EXPECT_EQ(handlersweep::countOver({notSent})["fill_growth"], 1u);
}

TEST(SweepJudgeTest, WhatACaseLeavesBehindIsOverEachOfItsBounds) {
    struct Row {
        const char* kind;
        Volume volume;
    };
    Volume logs;
    logs.logLines = handlersweep::kLogLinesBound + 1;
    Volume tips;
    tips.tipLimit = 20;
    tips.tipQueues = {3, 21};
    Volume writes;
    writes.fileWrites = 3;
    writes.writeKeys = 1;
    writes.frames = 1;
    Volume heap;
    heap.heapBytes = 17 << 20;
    heap.judgeHeap = true;
    for (const Row& row : {Row{"log_lines", logs}, Row{"tips", tips}, Row{"writes", writes}, Row{"heap", heap}}) {
        Case c = timed("distinct", 10000, 2);
        EXPECT_TRUE(handlersweep::judgeVolume(c, row.volume)) << row.kind;
        const auto over = handlersweep::countOver({c});
        for (const auto& [kind, n] : over) EXPECT_EQ(n, kind == row.kind ? 1u : 0u) << row.kind << " " << kind;
        EXPECT_TRUE(handlersweep::failed({c}, handlersweep::ErrorReports([](const std::string&) {})));
    }
    // Within the bounds, and the heap of a store kept whole, which is judged on time alone.
    Volume within;
    within.logLines = handlersweep::kLogLinesBound;
    within.tipLimit = 20;
    within.tipQueues = {20, 0};
    within.fileWrites = 2;
    within.writeKeys = 2;
    within.heapBytes = 17 << 20;
    within.judgeHeap = false;
    Case c = timed("distinct", 10000, 2);
    EXPECT_FALSE(handlersweep::judgeVolume(c, within));
    EXPECT_FALSE(handlersweep::failed({c}, handlersweep::ErrorReports([](const std::string&) {})));
}

TEST(SweepJudgeTest, AHandlerThatThrowsWritesAnErrorLineWithItsCaseAndFailsTheRun) {
    fuzzserver::setUp();
    std::vector<std::string> lines;
    handlersweep::ErrorReports reports([&](const std::string& line) { lines.push_back(line); });
    handlersweep::installErrorReports(reports);
    reports.running = "2-57 distinct 1000 on no screen";
    {
        auto inbound = fuzzserver::startInWorld();
        const int cmd = client::make_cmd(2, 57);
        client::LuaDirector::get_instance().register_lua_msg(cmd, [](const client::MSG&) {
            throw std::runtime_error("a handler made to throw");
        });
        fuzzserver::deliver(*inbound, native::framing::encode(static_cast<uint16_t>(cmd), ""));
        fuzzserver::runFrames(1);
        fuzzserver::endInput();
    }
    // The harness's own handler again: a throw in any other test is a finding there.
    engine::setErrorHandler([](const std::string& message, const std::string&) {
        ADD_FAILURE() << "a handler threw: " << message;
    });
    EXPECT_EQ(reports.reports(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    // The line the benchmark check (tools/bench-check) fails a program's run on.
    EXPECT_TRUE(std::regex_search(lines[0], std::regex("^\\[error\\] ")));
    EXPECT_NE(lines[0].find("2-57 distinct 1000 on no screen"), std::string::npos);
    EXPECT_NE(lines[0].find("a handler made to throw"), std::string::npos);
    EXPECT_TRUE(handlersweep::failed({}, reports));
}

}  // namespace
