// Log observers against lines written by other threads; how the log folds repeats of one
// place and where it writes their count; the run's log files and their size limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"

namespace {

// A line another thread is writing while the observer is removed must not reach the observer
// after removeLogObserver has returned: the observer's captures may already be gone (a test's
// capture object is). The writer's call is held inside the observer while the main thread
// removes it; the observer then looks, for a while, whether the removal has already returned.
TEST(LogObservers, RemovalWaitsForACallInFlight) {
    engine::LogLevel before = engine::logLevel();
    engine::setLogLevel(engine::LogLevel::Debug);
    std::atomic<bool> entered{false}, removing{false}, removed{false}, late{false};
    int id = engine::addLogObserver([&](engine::LogLevel, std::string_view tag, std::string_view) {
        if (tag != "writer" || entered.exchange(true)) return;
        while (!removing) std::this_thread::yield();
        for (int i = 0; i < 20000 && !removed; ++i) std::this_thread::yield();
        late = removed.load();
    });
    std::thread writer([] { engine::logLine(engine::LogLevel::Debug, "writer", "line"); });
    while (!entered) std::this_thread::yield();
    removing = true;
    engine::removeLogObserver(id);
    removed = true;
    writer.join();
    engine::setLogLevel(before);
    EXPECT_FALSE(late) << "the observer still ran after its removal returned";
}

TEST(LogObservers, AnObserverMayLogAndRemoveItself) {
    engine::LogLevel before = engine::logLevel();
    engine::setLogLevel(engine::LogLevel::Debug);
    int calls = 0;
    int id = 0;
    id = engine::addLogObserver([&](engine::LogLevel, std::string_view tag, std::string_view) {
        ++calls;
        if (tag == "first") {
            engine::logLine(engine::LogLevel::Debug, "inner", "from the observer");
            engine::removeLogObserver(id);
        }
    });
    engine::logLine(engine::LogLevel::Debug, "first", "line");
    engine::logLine(engine::LogLevel::Debug, "after", "line");
    engine::setLogLevel(before);
    EXPECT_EQ(calls, 2);  // "first" and the observer's own "inner", nothing after removal
}

}  // namespace

namespace {

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Each run starts its own file and the four runs before it keep theirs; older ones go. Every
// line of the file carries the time it was written.
TEST(LogFile, ARunKeepsTheLastFiveRunsLogsEachLineTimed) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("log-runs-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "client.log").string();
    for (int run = 1; run <= 7; ++run) {
        ASSERT_TRUE(engine::startRunLogFile(path, 5));
        engine::logLine(engine::LogLevel::Error, "run", std::to_string(run));
    }
    engine::setLogFile("");
    const std::regex timed(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[error\] run: (\d))");
    std::smatch m;
    const std::string now = firstLine(path);
    ASSERT_TRUE(std::regex_match(now, m, timed)) << now;
    EXPECT_EQ(m[1], "7");
    for (int back = 1; back <= 4; ++back) {
        const std::string line = firstLine(path + "." + std::to_string(back));
        ASSERT_TRUE(std::regex_match(line, m, timed)) << line;
        EXPECT_EQ(m[1], std::to_string(7 - back));
    }
    EXPECT_FALSE(fs::exists(path + ".5"));
    fs::remove_all(dir);
}

// A log that cannot move up (its next number is a folder with something in it, which no
// rename replaces, root's neither) stays where it is, and so does every newer one, which would
// otherwise be put over it: the run appends to its file after a line saying why, and no run's
// lines are lost. A folder moves up as a file does, so the one in the way is at the top.
TEST(LogFile, ALogThatCannotMoveUpStaysAndTheRunAppendsToIt) {
    namespace fs = std::filesystem;
    struct Case {
        int kept;
        int runsBefore;  // runs that logged their number before the one that cannot rotate
        int blocked;     // the number a log cannot move to
    };
    // The run's file itself cannot become path.1; an older log cannot move up to the top.
    const Case cases[] = {{2, 1, 1}, {5, 4, 4}};
    const std::regex timed(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (.*))");
    auto untimed = [&](const std::string& line) {
        std::smatch m;
        return std::regex_match(line, m, timed) ? m[1].str() : "untimed: " + line;
    };
    auto ran = [](int run) { return "[error] run: " + std::to_string(run); };
    for (const Case& c : cases) {
        SCOPED_TRACE("blocked at ." + std::to_string(c.blocked));
        const fs::path dir =
            fs::temp_directory_path() / ("log-blocked-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string path = (dir / "client.log").string();
        for (int run = 1; run <= c.runsBefore; ++run) {
            ASSERT_TRUE(engine::startRunLogFile(path, c.kept));
            engine::logLine(engine::LogLevel::Error, "run", std::to_string(run));
        }
        const fs::path blocker = path + "." + std::to_string(c.blocked);
        fs::create_directories(blocker);
        std::ofstream(blocker / "kept") << "x";
        ASSERT_TRUE(engine::startRunLogFile(path, c.kept));
        engine::logLine(engine::LogLevel::Error, "run", std::to_string(c.runsBefore + 1));
        engine::setLogFile("");

        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(untimed(line));
        ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
        EXPECT_EQ(lines[0], ran(c.runsBefore)) << "the last run's log is kept";
        EXPECT_EQ(lines[1].rfind("[warn] log: ", 0), 0u) << lines[1];
        EXPECT_NE(lines[1].find("could not become " + blocker.string()), std::string::npos)
            << lines[1];
        EXPECT_NE(lines[1].find("this run's lines follow the last run's"), std::string::npos);
        EXPECT_EQ(lines[2], ran(c.runsBefore + 1));
        for (int back = 1; back < c.runsBefore; ++back) {
            EXPECT_EQ(untimed(firstLine(path + "." + std::to_string(back))),
                      ran(c.runsBefore - back));
        }
        EXPECT_TRUE(fs::exists(blocker / "kept"));
        fs::remove_all(dir);
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// The lines of a log file without their times (matched on the time alone: a line may be long).
std::vector<std::string> fileLines(const fs::path& file) {
    static const std::regex time(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )");
    constexpr size_t kTimeSize = 24;
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        const bool timed = std::regex_match(line.substr(0, kTimeSize), time);
        lines.push_back(timed ? line.substr(kTimeSize) : "untimed: " + line);
    }
    return lines;
}

// A log file of its own and the virtual clock, for the folding tests.
class LogFold : public ::testing::Test {
protected:
    void SetUp() override {
        engine::flushLog();  // nothing another test left pending lands in this file
        before_ = engine::logLevel();
        engine::setLogLevel(engine::LogLevel::Info);
        engine::setClock(&clock);
        dir_ = fs::temp_directory_path() / ("log-fold-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path = dir_ / "client.log";
        engine::setLogFile(path.string());
    }
    void TearDown() override {
        engine::setLogFile("");
        engine::setClock(nullptr);
        engine::setLogLevel(before_);
        fs::remove_all(dir_);
    }
    std::vector<std::string> lines() const { return fileLines(path); }
    // The end of one frame 0.1 s on.
    void frame() { engine::Director::instance().runFrames(1, 0.1f, &clock); }

    engine::VirtualClock clock;
    fs::path path;

private:
    engine::LogLevel before_{};
    fs::path dir_;
};

void burst(int n, engine::LogLevel level = engine::LogLevel::Warn) {
    for (int i = 0; i < n; ++i) engine::logAt(level, "weapons", "god weapon ", i, " has no row");
}

// 10,000 lines of one place in one second write their first ten and one line with the count,
// at their level, once the second is over; so with an observer (which sees every line, and for
// which the folded lines are still formatted) and without, and from several threads at once.
TEST_F(LogFold, ABurstOfOnePlaceWritesTenLinesAndOneCount) {
    struct Case {
        const char* name;
        bool observed;
        int threads;
    };
    for (const Case c : {Case{"unobserved", false, 1}, Case{"observed", true, 1},
                         Case{"four threads", false, 4}}) {
        SCOPED_TRACE(c.name);
        engine::setLogFile("");
        fs::remove(path);
        engine::setLogFile(path.string());
        std::atomic<int> seen{0};
        const int observer =
            c.observed ? engine::addLogObserver([&](engine::LogLevel, std::string_view tag,
                                                    std::string_view text) {
                if (tag == "weapons" && text.find(" has no row") != std::string_view::npos)
                    ++seen;
            })
                       : 0;
        const uint64_t written = engine::logLinesWritten();
        std::vector<std::thread> threads;
        for (int t = 1; t < c.threads; ++t) threads.emplace_back(burst, 10000 / c.threads,
                                                                 engine::LogLevel::Warn);
        burst(10000 / c.threads);
        for (std::thread& t : threads) t.join();
        if (observer) engine::removeLogObserver(observer);
        EXPECT_EQ(lines().size(), 10u) << "the count waits for the second to end";
        frame();
        EXPECT_EQ(lines().size(), 10u) << "nor at a frame within the second";
        clock.advance(1);
        frame();
        std::vector<std::string> got = lines();
        ASSERT_EQ(got.size(), 11u) << ::testing::PrintToString(got);
        EXPECT_EQ(engine::logLinesWritten() - written, 11u);
        if (c.threads == 1) {
            EXPECT_EQ(got[9], "[warn] weapons: god weapon 9 has no row");
        }
        EXPECT_EQ(got[10], "[warn] weapons: and 9,990 more like it");
        EXPECT_EQ(seen, c.observed ? 10000 : 0);
    }
}

// Two places fold apart, each at its own level; a count is written at the next line from its
// place after its second, before that line, and flushLog writes every pending count at once.
TEST_F(LogFold, PlacesFoldApartAndACountComesBeforeTheirNextLine) {
    auto both = [](int n) {
        for (int i = 0; i < n; ++i) {
            engine::logError("table", "row ", i, " does not read");
            engine::logInfo("table", "row ", i, " taken");
        }
    };
    both(12);
    clock.advance(1.5);
    engine::logError("table", "a line of another place");
    both(1);
    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 25u) << ::testing::PrintToString(got);
    EXPECT_EQ(got[19], "[info] table: row 9 taken");
    EXPECT_EQ(got[20], "[error] table: a line of another place");
    EXPECT_EQ(got[21], "[error] table: and 2 more like it");
    EXPECT_EQ(got[22], "[error] table: row 0 does not read");
    EXPECT_EQ(got[23], "[info] table: and 2 more like it");
    EXPECT_EQ(got[24], "[info] table: row 0 taken");

    // Within the new second, where each place has written one line: the counts are written
    // when the log is told to.
    both(20);
    engine::flushLog();
    got = lines();
    ASSERT_EQ(got.size(), 25u + 2 * 9 + 2) << ::testing::PrintToString(got);
    EXPECT_EQ(got[42], "[info] table: row 8 taken");
    EXPECT_EQ(got[43], "[error] table: and 11 more like it");
    EXPECT_EQ(got[44], "[info] table: and 11 more like it");
    engine::flushLog();
    EXPECT_EQ(lines().size(), got.size()) << "a count is written once";
}

// A count still pending when the file changes or closes goes to the file its lines folded
// in; the place's second goes on.
TEST_F(LogFold, ACountPendingWhenTheFileChangesGoesToItsFile) {
    burst(15);
    const fs::path other = path.string() + ".next";
    engine::setLogFile(other.string());
    burst(1);
    engine::setLogFile("");
    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got.back(), "[warn] weapons: and 5 more like it");
    EXPECT_EQ(fileLines(other), std::vector<std::string>{"[warn] weapons: and 1 more like it"});
    fs::remove(other);
}

// Another clock (each test's own) is another time line, even when it reads the same time: the
// count of the old one is written and the place writes again.
TEST_F(LogFold, AnotherClockStartsEverySecondAnew) {
    burst(12);
    engine::VirtualClock other(clock.now());
    engine::setClock(&other);
    burst(1);
    const std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 12u) << ::testing::PrintToString(got);
    EXPECT_EQ(got[10], "[warn] weapons: and 2 more like it");
    EXPECT_EQ(got[11], "[warn] weapons: god weapon 0 has no row");
    engine::setClock(&clock);
}

// Standard error is sent to nothing while it lives (the lines a test writes to fill a file).
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(2)) {
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }

private:
    int saved_;
};

// The file takes lines up to its limit; its last line then says that it stopped and how many
// lines followed unwritten, the count kept up at each frame's end and when the file closes.
TEST_F(LogFold, TheFileStopsAtItsLimitWithALastLineCountingWhatFollowed) {
    const std::string big(1 << 20, 'x');  // a line of a little more than a megabyte
    const uint64_t written = engine::logLinesWritten();
    {
        QuietStandardError quiet;
        for (int i = 0; i < 20; ++i) {
            clock.advance(1);  // one line a second: none folds
            engine::logWarn("big", i, " ", big);
        }
        frame();
    }
    const std::regex last(R"(\[warn\] log: the log file stopped here at its limit of 16 MB; )"
                          R"((\d+) lines? followed unwritten)");
    std::vector<std::string> got = lines();
    std::smatch m;
    ASSERT_EQ(got.size(), 16u) << "15 lines fit";
    EXPECT_TRUE(std::regex_match(got.back(), m, last)) << got.back().substr(0, 200);
    EXPECT_EQ(m[1], "5");
    EXPECT_EQ(got[14].substr(0, 19), "[warn] big: 14 xxxx");
    EXPECT_LE(fs::file_size(path), engine::kLogFileLimit + 200);
    // Standard error took every line, and the one saying that the file stopped.
    EXPECT_EQ(engine::logLinesWritten() - written, 21u);

    {
        QuietStandardError quiet;
        for (int i = 0; i < 3; ++i) engine::logWarn("small", "line ", i);
    }
    engine::setLogFile("");
    got = lines();
    ASSERT_EQ(got.size(), 16u);
    EXPECT_TRUE(std::regex_match(got.back(), m, last)) << got.back().substr(0, 200);
    EXPECT_EQ(m[1], "8");
}

}  // namespace
