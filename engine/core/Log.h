// One logging facility for the whole program: levels, standard error and a log file.
//
// Repeats fold: one place in the code (the source line that logs, at one level) writes at most
// kLinesPerSecond lines in a second of the engine clock. Its further lines in that second are
// counted, not written, and one line at their level says how many there were ("and 99,990 more
// like it"). That line comes with the next line from the place after its second, at the end of
// the first frame after its second, when the log file changes or closes, and at flushLog().
// Observers still see every line. A clock put in place of another (engine::setClock) starts
// every place's second anew.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <version>

#ifdef __cpp_lib_source_location
#include <source_location>
#endif

namespace engine {

enum class LogLevel { Trace = 0, Debug, Info, Warn, Error, Off };

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Parses "trace", "debug", "info", "warn", "error", "off"; false when unknown.
bool parseLogLevel(std::string_view text, LogLevel& out);

// Also append every line to this file (empty path: no file). The folds' pending counts are
// written out first, to the file they belong to.
void setLogFile(const std::string& path);

// How many lines one place writes in a second; its further lines fold into one.
inline constexpr int kLinesPerSecond = 10;
// The size at which a log file stops taking lines; a last line then says how many followed
// unwritten (they still reach standard error).
inline constexpr uint64_t kLogFileLimit = 16ull << 20;

#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else
// A compiler whose library has no std::source_location: the same from the builtins behind it.
struct SourceLocation {
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE(),
                                            unsigned column = __builtin_COLUMN()) {
        SourceLocation at;
        at.file_ = file;
        at.line_ = line;
        at.column_ = column;
        return at;
    }
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return line_; }
    constexpr unsigned column() const { return column_; }

private:
    const char* file_ = "";
    unsigned line_ = 0;
    unsigned column_ = 0;
};
#endif

// Where a line is logged from: a source line (and column) of the program. The file's name is
// the compiler's, which lives as long as the program.
struct LogPlace {
    const char* file = "";
    uint32_t line = 0;
    uint32_t column = 0;

    static constexpr LogPlace of(const SourceLocation& at) {
        return {at.file_name(), static_cast<uint32_t>(at.line()),
                static_cast<uint32_t>(at.column())};
    }
    friend bool operator==(const LogPlace&, const LogPlace&) = default;
};

// A line's tag and the place that logs it. Made implicitly from the tag's text (a literal, a
// std::string_view or a std::string) where the call is written, which is then the place. A
// function that logs for its callers takes a LogTag (or a LogPlace) from them and passes it on,
// so that its callers' lines fold apart.
class LogTag {
public:
    template <class T>
    requires std::is_convertible_v<const T&, std::string_view>
    LogTag(const T& text, SourceLocation at = SourceLocation::current())
        : text_(text), place_(LogPlace::of(at)) {}
    LogTag(std::string_view text, LogPlace place) : text_(text), place_(place) {}

    std::string_view text() const { return text_; }
    LogPlace place() const { return place_; }
    operator std::string_view() const { return text_; }

private:
    std::string_view text_;
    LogPlace place_;
};

// Writes one line "[level] tag: text" when level passes the threshold and its place has not
// written its lines for this second. Thread-safe.
void logLine(LogLevel level, LogTag tag, std::string_view text);

// Lines the log has written (to standard error and the file), after folding, the lines that
// say how many folded included.
uint64_t logLinesWritten();
// Writes out every pending fold's count now (a place's second goes on: its next lines in it
// fold again).
void flushLog();
// The end of a frame (the director calls it): writes the counts of the folds whose second is
// over.
void logFrameEnded();

// Observers see every line that passes the threshold (tests capture lines with LogCapture),
// folded or not, on the thread that logs it, but not the lines that say how many folded. Once
// removeLogObserver returns the observer is never called again, even by a line another thread
// is writing at that moment.
using LogObserver = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;
// An observer that is also told the place (to log the line again as that place's).
using PlacedLogObserver =
    std::function<void(LogLevel, LogPlace, std::string_view tag, std::string_view text)>;
int addLogObserver(LogObserver observer);
int addLogObserver(PlacedLogObserver observer);
void removeLogObserver(int id);

template <class... Args>
std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

namespace detail {
// What becomes of a line: written, folded but seen by observers (so formatted), or folded and
// seen by none (not even formatted).
enum class LineFate { Dropped, Observed, Written };
// Counts the line against its place's second (lines under the threshold are Dropped uncounted).
LineFate admitLine(LogLevel level, const LogTag& tag);
void emitLine(LogLevel level, const LogTag& tag, std::string_view text, LineFate fate);
}  // namespace detail

template <class... Args>
void logAt(LogLevel level, LogTag tag, const Args&... args) {
    if (level < logLevel()) return;
    const detail::LineFate fate = detail::admitLine(level, tag);
    if (fate == detail::LineFate::Dropped) return;
    detail::emitLine(level, tag, concat(args...), fate);
}
template <class... Args>
void logDebug(LogTag tag, const Args&... args) {
    logAt(LogLevel::Debug, tag, args...);
}
template <class... Args>
void logInfo(LogTag tag, const Args&... args) {
    logAt(LogLevel::Info, tag, args...);
}
template <class... Args>
void logWarn(LogTag tag, const Args&... args) {
    logAt(LogLevel::Warn, tag, args...);
}
template <class... Args>
void logError(LogTag tag, const Args&... args) {
    logAt(LogLevel::Error, tag, args...);
}

}  // namespace engine
