// One logging facility for the whole program: levels, standard error and a log file.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Trace = 0, Debug, Info, Warn, Error, Off };

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Parses "trace", "debug", "info", "warn", "error", "off"; false when unknown.
bool parseLogLevel(std::string_view text, LogLevel& out);

// Also append every line to this file (empty path: no file).
void setLogFile(const std::string& path);

// Writes one line "[level] tag: text" when level passes the threshold. Thread-safe.
void logLine(LogLevel level, std::string_view tag, std::string_view text);

// Observers see every line that passes the threshold (tests capture lines with LogCapture),
// on the thread that logs it. Once removeLogObserver returns the observer is never called again,
// even by a line another thread is writing at that moment.
using LogObserver = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;
int addLogObserver(LogObserver observer);
void removeLogObserver(int id);

template <class... Args>
std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

template <class... Args>
void logAt(LogLevel level, std::string_view tag, const Args&... args) {
    if (level < logLevel()) return;
    logLine(level, tag, concat(args...));
}
template <class... Args>
void logDebug(std::string_view tag, const Args&... args) {
    logAt(LogLevel::Debug, tag, args...);
}
template <class... Args>
void logInfo(std::string_view tag, const Args&... args) {
    logAt(LogLevel::Info, tag, args...);
}
template <class... Args>
void logWarn(std::string_view tag, const Args&... args) {
    logAt(LogLevel::Warn, tag, args...);
}
template <class... Args>
void logError(std::string_view tag, const Args&... args) {
    logAt(LogLevel::Error, tag, args...);
}

}  // namespace engine
