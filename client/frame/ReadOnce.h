// What the client reads once and never changes, kept across state resets: the parsed layout
// files and data tables, each kept under its file's path together with the bytes it was read
// from. A load that finds the same bytes under the same path takes what was parsed (shared or
// copied) instead of parsing again; other bytes are parsed anew and replace what was kept. A
// loader that reads a file takes its stamp (fileStamp) first and keeps it too: a later load of
// a file with the same stamp takes the kept result without reading the file at all. What a
// load leaves in the client (tables, log lines) is the same either way, so a reset followed by
// the loader's steps gives the state a fresh run gives.
//
// While it is on, the engine's file lookup keeps what each name resolved to as well
// (engine::Files::keepLookups), until the search folders change.
//
// Off unless turned on: a run reads each file once and has no use for a second copy. Code that
// resets the client for every case (the server-message fuzzer, tests) turns it on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace client {

// Turning it off forgets everything kept.
void keepReadOnceData(bool keep);
bool readOnceDataKept();
// Loads that took a kept result, and loads that parsed and kept theirs, since it was turned on.
struct ReadOnceCounts {
    size_t taken = 0;
    size_t kept = 0;
};
ReadOnceCounts readOnceCounts();

namespace readonce {

// A file as the system describes it. Taken before the file's bytes are read and kept with
// them, an equal stamp later tells that the file still holds those bytes, so that a load takes
// the kept result without reading the file again.
struct FileStamp {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a file by its full path; nothing when it cannot be had, or when the file was
// changed in the last seconds (a change within the same tick of the file system's clock
// leaves the times as they were, so such a stamp would not tell).
std::optional<FileStamp> fileStamp(const std::string& file);
// The same for a folder, whose times change when an entry is added, removed or renamed in it;
// nothing when it is not a folder.
std::optional<FileStamp> folderStamp(const std::string& folder);

void countTaken();
void countKept();
// fn runs when keeping is turned off.
void onForget(std::function<void()> fn);

// A live table that may be shared with what is kept, made the caller's own to change: a copy
// of its own first when it is shared, so that what is kept never changes.
template <class T>
T& own(std::shared_ptr<T>& table) {
    if (table.use_count() > 1) table = std::make_shared<T>(*table);
    return *table;
}

// The lines a build logged on the thread that built, kept with what it built: a load that
// takes the kept result logs them again, so that it logs what building it logged.
using LoggedLines = std::vector<std::tuple<engine::LogLevel, std::string, std::string>>;
void replay(const LoggedLines& lines);
// While it lives, what the calling thread logs is added to lines (other threads' lines are
// not the build's).
class LineRecorder {
public:
    explicit LineRecorder(LoggedLines& lines);
    ~LineRecorder();
    LineRecorder(const LineRecorder&) = delete;
    LineRecorder& operator=(const LineRecorder&) = delete;

private:
    int watch_;
};

// Parsed files of one kind, by path; safe to use from several threads at once.
template <class T>
class Store {
public:
    Store() {
        onForget([this] { clear(); });
    }
    // What was kept for these bytes under this path, or null (also when keeping is off).
    std::shared_ptr<const T> find(const std::string& path, const std::string& bytes) {
        return take(path, bytes, nullptr);
    }
    // The same, for bytes read from a file with this stamp (taken before they were read):
    // found, the kept entry takes the stamp, so that from then on the stamp tells.
    std::shared_ptr<const T> find(const std::string& path, const std::string& bytes,
                                  const std::optional<FileStamp>& stamp) {
        return take(path, bytes, &stamp);
    }
    // What was kept under this path for a file that still has this stamp, or null: the
    // caller then reads the file and asks find.
    std::shared_ptr<const T> findUnchanged(const std::string& path,
                                           const std::optional<FileStamp>& stamp) {
        if (!stamp || !readOnceDataKept()) return nullptr;
        std::lock_guard lock(mutex_);
        auto it = files_.find(path);
        if (it == files_.end() || it->second.stamp != stamp) return nullptr;
        countTaken();
        return it->second.value;
    }
    // Keeps value as what these bytes parse to (nothing while keeping is off), with the stamp
    // of the file they were read from, taken before they were read.
    void keep(const std::string& path, const std::string& bytes, T value,
              std::optional<FileStamp> stamp = {}) {
        keep(path, bytes, std::make_shared<const T>(std::move(value)), stamp);
    }
    // The same, sharing a value that the caller keeps too.
    void keep(const std::string& path, const std::string& bytes, std::shared_ptr<const T> value,
              std::optional<FileStamp> stamp = {}) {
        if (!readOnceDataKept()) return;
        std::lock_guard lock(mutex_);
        files_[path] = {bytes, std::move(value), stamp};
        countKept();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        files_.clear();
    }

private:
    std::shared_ptr<const T> take(const std::string& path, const std::string& bytes,
                                  const std::optional<FileStamp>* stamp) {
        if (!readOnceDataKept()) return nullptr;
        std::lock_guard lock(mutex_);
        auto it = files_.find(path);
        if (it == files_.end() || it->second.bytes != bytes) return nullptr;
        if (stamp) it->second.stamp = *stamp;
        countTaken();
        return it->second.value;
    }

    struct File {
        std::string bytes;
        std::shared_ptr<const T> value;
        std::optional<FileStamp> stamp;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, File> files_;
};

}  // namespace readonce
}  // namespace client
