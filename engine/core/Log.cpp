#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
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

void logLine(LogLevel level, std::string_view tag, std::string_view text) {
    if (level < g_level.load() || level == LogLevel::Off) return;
    std::map<int, std::shared_ptr<ObserverEntry>> observers;
    {
        std::lock_guard lock(g_mutex);
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()),
                     tag.data(), static_cast<int>(text.size()), text.data());
        if (g_file.is_open()) {
            g_file << '[' << levelName(level) << "] " << tag << ": " << text << '\n';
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
