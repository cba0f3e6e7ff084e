// Log observers against lines written by other threads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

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

}  // namespace
