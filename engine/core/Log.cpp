#include "engine/core/Log.h"
#include "engine/core/LogFile.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

std::atomic<LogLevel> g_level{LogLevel::Info};
std::mutex g_mutex;
std::ofstream g_file;
// An observer's calls run under its own lock, so that removing it waits for a call that
// another thread has in flight: once removeLogObserver returns, the observer (and whatever it
// captured) is never called again. The lock is recursive for an observer that logs itself.
struct ObserverEntry {
    LogObserver fn;
    std::recursive_mutex calling;
    bool removed = false;
};
std::map<int, std::shared_ptr<ObserverEntry>> g_observers;
int g_nextObserver = 1;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "trace";
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

// The local time of now, to the millisecond.
std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    return text;
}

}  // namespace

void setLogLevel(LogLevel level) { g_level = level; }
LogLevel logLevel() { return g_level; }

bool parseLogLevel(std::string_view text, LogLevel& out) {
    for (int i = 0; i <= static_cast<int>(LogLevel::Off); ++i) {
        if (text == levelName(static_cast<LogLevel>(i))) {
            out = static_cast<LogLevel>(i);
            return true;
        }
    }
    return false;
}

void setLogFile(const std::string& path) {
    std::lock_guard lock(g_mutex);
    if (g_file.is_open()) g_file.close();
    if (!path.empty()) g_file.open(path, std::ios::app);
}

bool startRunLogFile(const std::string& path, int kept) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto numbered = [&path](int n) { return fs::path(path + "." + std::to_string(n)); };
    {
        std::lock_guard lock(g_mutex);
        if (g_file.is_open()) g_file.close();
        std::string failed;  // why the logs could not move up; empty when they did
        for (int n = kept - 1; n >= 1; --n) {
            const fs::path from = n == 1 ? fs::path(path) : numbered(n - 1);
            if (!fs::exists(from, ec)) continue;
            fs::rename(from, numbered(n), ec);
            if (ec) {
                failed = from.string() + " could not become " + numbered(n).string() + ": " +
                         ec.message();
                std::fprintf(stderr, "[warn] log: %s\n", failed.c_str());
                // Moving the newer ones up would put them over the one that stayed.
                break;
            }
        }
        if (failed.empty()) {
            if (kept <= 1) fs::remove(path, ec);
            g_file.open(path, std::ios::trunc);
        } else {
            // The last run's log stays where it is, and this run's lines follow it.
            g_file.open(path, std::ios::app);
            if (g_file.is_open()) {
                g_file << timestamp() << " [warn] log: the logs of earlier runs could not move up ("
                       << failed << "); this run's lines follow the last run's" << '\n';
                g_file.flush();
            }
        }
        if (g_file.is_open()) return true;
    }
    std::fprintf(stderr, "[warn] log: the log file %s cannot be opened; the run logs to the "
                         "terminal only\n", path.c_str());
    return false;
}

void logLine(LogLevel level, std::string_view tag, std::string_view text) {
    if (level < g_level.load() || level == LogLevel::Off) return;
    std::map<int, std::shared_ptr<ObserverEntry>> observers;
    {
        std::lock_guard lock(g_mutex);
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()),
                     tag.data(), static_cast<int>(text.size()), text.data());
        if (g_file.is_open()) {
            g_file << timestamp() << " [" << levelName(level) << "] " << tag << ": " << text
                   << '\n';
            g_file.flush();
        }
        observers = g_observers;
    }
    for (auto& [id, entry] : observers) {
        std::lock_guard calling(entry->calling);
        if (!entry->removed) entry->fn(level, tag, text);
    }
}

int addLogObserver(LogObserver observer) {
    std::lock_guard lock(g_mutex);
    int id = g_nextObserver++;
    auto entry = std::make_shared<ObserverEntry>();
    entry->fn = std::move(observer);
    g_observers[id] = std::move(entry);
    return id;
}

void removeLogObserver(int id) {
    std::shared_ptr<ObserverEntry> entry;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_observers.find(id);
        if (it == g_observers.end()) return;
        entry = std::move(it->second);
        g_observers.erase(it);
    }
    std::lock_guard calling(entry->calling);
    entry->removed = true;
}

}  // namespace engine
