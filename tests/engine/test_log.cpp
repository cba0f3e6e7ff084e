// Log observers against lines written by other threads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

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
