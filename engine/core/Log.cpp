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
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {
namespace {

std::atomic<LogLevel> g_level{LogLevel::Info};
std::atomic<uint64_t> g_written{0};
std::atomic<int> g_observerCount{0};

// An observer's calls run under its own lock, so that removing it waits for a call that
// another thread has in flight: once removeLogObserver returns, the observer (and whatever it
// captured) is never called again. The lock is recursive for an observer that logs itself.
struct ObserverEntry {
    PlacedLogObserver fn;
    std::recursive_mutex calling;
    bool removed = false;
};

struct FoldKey {
    LogPlace place;
    LogLevel level;
    friend bool operator==(const FoldKey&, const FoldKey&) = default;
};
struct FoldKeyHash {
    size_t operator()(const FoldKey& k) const {
        size_t h = std::hash<const void*>()(k.place.file);
        h = h * 1000003u ^ k.place.line;
        h = h * 1000003u ^ k.place.column;
        return h * 31u ^ static_cast<size_t>(k.level);
    }
};
// One place's second: when it began, the lines written in it, and those folded since the
// last count was written (with the tag they had).
struct Fold {
    double start = 0;
    int written = 0;
    uint64_t folded = 0;
    bool pending = false;  // listed in LogState::pending
    std::string tag;
};

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    uint64_t fileBytes = 0;
    // Past the file's limit: where its last line begins, when it was written, how many lines
    // followed unwritten, and whether that count changed since the line was last written.
    bool fileStopped = false;
    uint64_t stopAt = 0;
    std::string stopTime;
    uint64_t unwritten = 0;
    bool stopLineStale = false;
    std::unordered_map<FoldKey, Fold, FoldKeyHash> folds;
    std::vector<FoldKey> pending;  // folds that may hold a count
    uint64_t clockGeneration = 0;  // the clock the folds' seconds were read on
    std::map<int, std::shared_ptr<ObserverEntry>> observers;
    int nextObserver = 1;
};

// Never destroyed: a line logged while the program exits still finds it.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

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

// 99990 as "99,990".
std::string withCommas(uint64_t n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

void writeStopLine(LogState& s) {
    s.file.seekp(static_cast<std::streamoff>(s.stopAt));
    s.file << s.stopTime << " [warn] log: the log file stopped here at its limit of "
           << (kLogFileLimit >> 20) << " MB; " << withCommas(s.unwritten)
           << (s.unwritten == 1 ? " line" : " lines") << " followed unwritten\n";
    s.file.flush();
    s.stopLineStale = false;
}

// Appends a line to the file, unless the file is at its limit.
void appendToFile(LogState& s, const std::string& line) {
    if (!s.file.is_open()) return;
    if (s.fileStopped) {
        ++s.unwritten;
        s.stopLineStale = true;
        return;
    }
    if (s.fileBytes + line.size() > kLogFileLimit) {
        s.fileStopped = true;
        s.stopAt = s.fileBytes;
        s.stopTime = timestamp();
        s.unwritten = 1;
        writeStopLine(s);
        std::fprintf(stderr, "[warn] log: the log file reached its limit of %llu MB; the lines "
                             "that follow go to the terminal only\n",
                     static_cast<unsigned long long>(kLogFileLimit >> 20));
        ++g_written;
        return;
    }
    s.file << line;
    s.file.flush();
    s.fileBytes += line.size();
}

// Writes a line to standard error and the file; under the lock.
void writeLocked(LogState& s, LogLevel level, std::string_view tag, std::string_view text) {
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(text.size()), text.data());
    ++g_written;
    if (s.file.is_open()) {
        std::string line = timestamp();
        line += " [";
        line += levelName(level);
        line += "] ";
        line += tag;
        line += ": ";
        line += text;
        line += '\n';
        appendToFile(s, line);
    }
}

void writeCount(LogState& s, const FoldKey& key, Fold& f) {
    if (!f.folded) return;
    writeLocked(s, key.level, f.tag, "and " + withCommas(f.folded) + " more like it");
    f.folded = 0;
}

// Writes the counts of the pending folds, all of them or those whose second ended by now.
void writeCounts(LogState& s, bool all, double now) {
    std::erase_if(s.pending, [&](const FoldKey& key) {
        Fold& f = s.folds[key];
        if (f.folded && (all || now >= f.start + 1 || now < f.start)) writeCount(s, key, f);
        if (f.folded) return false;
        f.pending = false;
        return true;
    });
}

// Another clock is another time line: every place's second starts anew on it.
void newClockStartsSeconds(LogState& s) {
    const uint64_t generation = clockGeneration();
    if (generation == s.clockGeneration) return;
    s.clockGeneration = generation;
    writeCounts(s, true, 0);
    s.folds.clear();
    s.pending.clear();
}

// Before the file changes or closes: what it is owed goes to it.
void finishFile(LogState& s) {
    writeCounts(s, true, 0);
    if (s.file.is_open() && s.fileStopped && s.stopLineStale) writeStopLine(s);
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    s.fileBytes = 0;
    s.fileStopped = false;
    s.unwritten = 0;
    s.stopLineStale = false;
}

// Opens path anew, or to append to what it holds.
void openFile(LogState& s, const std::string& path, bool anew) {
    if (anew) {
        s.file.open(path, std::ios::out | std::ios::trunc);
    } else {
        // Not std::ios::app, which would write every line at the end: the last line of a file
        // at its limit is written again in place as its count grows.
        s.file.open(path, std::ios::in | std::ios::out);
        if (!s.file.is_open()) {
            s.file.clear();
            s.file.open(path, std::ios::out);
        }
        s.file.seekp(0, std::ios::end);
    }
    if (!s.file.is_open()) return;
    const std::streamoff size = s.file.tellp();
    s.fileBytes = size > 0 ? static_cast<uint64_t>(size) : 0;
}

// At exit, the file gets what it is owed.
struct FileCloser {
    ~FileCloser() {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        finishFile(s);
    }
} g_fileCloser;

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
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    finishFile(s);
    if (!path.empty()) openFile(s, path, false);
}

bool startRunLogFile(const std::string& path, int kept) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto numbered = [&path](int n) { return fs::path(path + "." + std::to_string(n)); };
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        finishFile(s);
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
            openFile(s, path, true);
        } else {
            // The last run's log stays where it is, and this run's lines follow it.
            openFile(s, path, false);
            appendToFile(s, timestamp() + " [warn] log: the logs of earlier runs could not move "
                                          "up (" + failed +
                                "); this run's lines follow the last run's\n");
        }
        if (s.file.is_open()) return true;
    }
    std::fprintf(stderr, "[warn] log: the log file %s cannot be opened; the run logs to the "
                         "terminal only\n", path.c_str());
    return false;
}

namespace detail {

LineFate admitLine(LogLevel level, const LogTag& tag) {
    if (level < g_level.load() || level == LogLevel::Off) return LineFate::Dropped;
    const double now = clock().now();
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    newClockStartsSeconds(s);
    const FoldKey key{tag.place(), level};
    Fold& f = s.folds[key];
    if (f.written == 0 || now >= f.start + 1 || now < f.start) {
        // A new second (the clock set back starts one too).
        writeCount(s, key, f);
        f.start = now;
        f.written = 0;
    }
    if (f.written < kLinesPerSecond) {
        ++f.written;
        return LineFate::Written;
    }
    if (f.folded++ == 0) f.tag.assign(tag.text());
    if (!f.pending) {
        f.pending = true;
        s.pending.push_back(key);
    }
    return g_observerCount.load() > 0 ? LineFate::Observed : LineFate::Dropped;
}

void emitLine(LogLevel level, const LogTag& tag, std::string_view text, LineFate fate) {
    LogState& s = state();
    std::map<int, std::shared_ptr<ObserverEntry>> observers;
    {
        std::lock_guard lock(s.mutex);
        if (fate == LineFate::Written) writeLocked(s, level, tag.text(), text);
        if (!s.observers.empty()) observers = s.observers;
    }
    for (auto& [id, entry] : observers) {
        std::lock_guard calling(entry->calling);
        if (!entry->removed) entry->fn(level, tag.place(), tag.text(), text);
    }
}

}  // namespace detail

void logLine(LogLevel level, LogTag tag, std::string_view text) {
    const detail::LineFate fate = detail::admitLine(level, tag);
    if (fate != detail::LineFate::Dropped) detail::emitLine(level, tag, text, fate);
}

uint64_t logLinesWritten() { return g_written.load(); }

void flushLog() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    writeCounts(s, true, 0);
    if (s.file.is_open() && s.fileStopped && s.stopLineStale) writeStopLine(s);
}

void logFrameEnded() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    newClockStartsSeconds(s);
    if (!s.pending.empty()) writeCounts(s, false, clock().now());
    if (s.file.is_open() && s.fileStopped && s.stopLineStale) writeStopLine(s);
}

int addLogObserver(PlacedLogObserver observer) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextObserver++;
    auto entry = std::make_shared<ObserverEntry>();
    entry->fn = std::move(observer);
    s.observers[id] = std::move(entry);
    ++g_observerCount;
    return id;
}

int addLogObserver(LogObserver observer) {
    return addLogObserver(PlacedLogObserver(
        [fn = std::move(observer)](LogLevel level, LogPlace, std::string_view tag,
                                   std::string_view text) { fn(level, tag, text); }));
}

void removeLogObserver(int id) {
    std::shared_ptr<ObserverEntry> entry;
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        auto it = s.observers.find(id);
        if (it == s.observers.end()) return;
        entry = std::move(it->second);
        s.observers.erase(it);
        --g_observerCount;
    }
    std::lock_guard calling(entry->calling);
    entry->removed = true;
}

}  // namespace engine
