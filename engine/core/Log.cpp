#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

std::atomic<LogLevel> g_level{LogLevel::Info};
std::mutex g_mutex;
std::ofstream g_file;
std::map<int, LogObserver> g_observers;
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
    std::map<int, LogObserver> observers;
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
    for (auto& [id, fn] : observers) fn(level, tag, text);
}

int addLogObserver(LogObserver observer) {
    std::lock_guard lock(g_mutex);
    int id = g_nextObserver++;
    g_observers[id] = std::move(observer);
    return id;
}

void removeLogObserver(int id) {
    std::lock_guard lock(g_mutex);
    g_observers.erase(id);
}

}  // namespace engine
