// Log observers against lines written by other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"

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
