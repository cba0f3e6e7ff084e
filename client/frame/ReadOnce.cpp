#include "client/frame/ReadOnce.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"

namespace client {
namespace {

std::atomic<bool> kept{false};
std::atomic<size_t> takenCount{0}, keptCount{0};

std::vector<std::function<void()>>& forgetters() {
    static std::vector<std::function<void()>> f;
    return f;
}

}  // namespace

void keepReadOnceData(bool keep) {
    kept = keep;
    engine::files().keepLookups(keep);
    takenCount = 0;
    keptCount = 0;
    if (!keep) {
        for (const auto& fn : forgetters()) fn();
    }
}

bool readOnceDataKept() { return kept; }

ReadOnceCounts readOnceCounts() { return {takenCount, keptCount}; }

namespace readonce {

namespace {

// A file changed this recently may still change within the same tick of the file system's
// clock; its stamp is not trusted.
constexpr int64_t kSettledNs = 2'000'000'000;

int64_t nanoseconds(const timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

namespace {

std::optional<FileStamp> stampOf(const std::string& file, bool folder) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return std::nullopt;
    timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<uint64_t>(info.st_size);
    stamp.modified = nanoseconds(info.st_mtim);
    stamp.changed = nanoseconds(info.st_ctim);
    const int64_t latest = std::max(stamp.modified, stamp.changed);
    if (nanoseconds(now) - latest < kSettledNs) return std::nullopt;
    return stamp;
}

}  // namespace

std::optional<FileStamp> fileStamp(const std::string& file) { return stampOf(file, false); }

std::optional<FileStamp> folderStamp(const std::string& folder) { return stampOf(folder, true); }

void countTaken() { ++takenCount; }
void countKept() { ++keptCount; }
void onForget(std::function<void()> fn) { forgetters().push_back(std::move(fn)); }

void replay(const LoggedLines& lines) {
    for (const auto& [at, tag, text] : lines) engine::logLine(at, tag, text);
}

LineRecorder::LineRecorder(LoggedLines& lines)
    : watch_(engine::addLogObserver(
          [&lines, thread = std::this_thread::get_id()](engine::LogLevel at, std::string_view tag,
                                                        std::string_view text) {
              if (std::this_thread::get_id() == thread) {
                  lines.emplace_back(at, std::string(tag), std::string(text));
              }
          })) {}

LineRecorder::~LineRecorder() { engine::removeLogObserver(watch_); }

}  // namespace readonce
}  // namespace client
