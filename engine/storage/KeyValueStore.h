// The device key-value store: string keys to string values in one SQLite file in the user's
// writable folder. A write is read back at once and reaches the file when the store writes
// out what waits: at the end of the frame it was made in (endFrame, which the program calls
// at every frame's end), when the store is closed or given another file, and at writeOut.
// The writes of one key between two write-outs reach the file once, with the last value, and
// all of a write-out's keys in one transaction. Another process holding the file locked makes
// a frame's write-out wait at most 5 ms; what the lock refuses waits, with one warning line,
// and is tried again some frames later until it reaches the file. A process killed at any
// moment keeps everything written out before: it loses at most the frame's own writes.
//
// A file that is not a database, is damaged, holds a kv table of another shape or is in a
// format newer than this build writes is moved aside and the store starts empty; one that
// cannot be opened for another reason (locked, a full disk, no access) is left as it is. A
// store that can be read but not written (a read-only folder or file) is opened read-only:
// its values are read, and each write is refused with a line naming the file. No error ever
// leaves the store. Damage found only when a page is read later sets the file aside then, in
// the same way, and the call is made again on the fresh file.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    // Empty path: "device.sqlite" in the writable folder. The file opens on first use.
    explicit KeyValueStore(std::string path = {});
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Writes out what waits and closes the current file; the next use opens this one.
    void setPath(std::string path);
    // The file in use (the default resolved once opened).
    const std::string& path() const { return path_; }
    // Opens now; false when the store cannot work (it then reads "" and ignores writes).
    bool open();
    // Writes out what waits, as writeOut does, and closes the file: what a lock still refuses
    // is lost, with an error line naming its keys. The next use opens the file again.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Open, but only for reading: the file or its folder is not writable.
    bool isReadOnly() const { return db_ != nullptr && readOnly_; }

    // "" for a key never written. A write that has not reached the file yet is read too.
    std::string getString(const std::string& key);
    // Kept for the next write-out and read back at once; false when the store cannot be
    // written at all (it cannot open, or only for reading: logged). A write that fails
    // later, at its write-out, is logged there.
    bool setString(const std::string& key, const std::string& value);
    bool contains(const std::string& key);
    // A removal waits for the write-out as a write does.
    bool remove(const std::string& key);

    // The frame's end: writes out what waits, waiting at most 5 ms for a lock another process
    // holds. What the lock refuses waits and is tried again 1, 2, 4 ... and then every 32
    // frames until it reaches the file.
    void endFrame();
    // Writes out what waits now, waiting up to 2 s for a lock; false when a lock still refuses
    // it (an error line names the keys, which wait for a later write-out) or it failed.
    bool writeOut();
    // How many key writes have reached the file since the store was made (one per key per
    // write-out; a removal counts as one).
    uint64_t fileWrites() const;

private:
    enum class OpenResult { Ok, Unusable, Failed };
    enum class WriteOut { Written, Locked, Failed };
    // The file closed, with nothing written out.
    void closeFile();
    // How long a lock may keep the calls from now on waiting.
    void waitAtMost(std::chrono::milliseconds wait);
    static int onBusy(void* store, int tries);
    void useBusyHandler();
    // The waiting writes in one transaction, tried once more on a fresh file when the file
    // proves damaged; on Failed what could not be written is logged and dropped.
    WriteOut writeWaiting();
    // One write-out with the longest wait; `fate` says what becomes of a write a lock refuses.
    bool writeOutNow(const char* fate);
    // The waiting keys as a log line names them (the first few and how many in all).
    std::string waitingKeys() const;
    OpenResult tryOpen(std::string& reason);
    bool tryOpenReadOnly(std::string& reason);
    // The result for a file SQLite will not write: Failed (read) when the device forbids the
    // writing, Unusable (set aside) when the file itself is at fault.
    OpenResult refusedInPlace(std::string& reason);
    bool refuseWrite(const std::string& key);
    // `newerFormat`: the file is sound but in a format this build reads and cannot write,
    // so the copy set aside holds its values as they were.
    void moveAside(const std::string& reason, bool newerFormat = false);
    bool ready();
    // After a step that failed with rc: when the file proved damaged, sets it aside and opens a
    // fresh one holding what this run wrote to the file (true: the step may be tried again).
    bool setAsideDamaged(int rc);
    // One use of a statement; SQLite's result code.
    int stepGet(const std::string& key, std::string* value);
    int stepSet(const std::string& key, const std::string& value);
    int stepRemove(const std::string& key);

    std::string path_;
    bool explicitPath_ = false;
    bool failed_ = false;
    bool readOnly_ = false;
    // What this run wrote to the file at path_ (a value, or none for a removal), so that a
    // damaged file set aside later does not take the run's own writes with it.
    std::map<std::string, std::optional<std::string>> written_;
    // What waits for the next write-out: the last value of each key written since the last
    // one (none for a removal).
    std::map<std::string, std::optional<std::string>> waiting_;
    uint64_t fileWrites_ = 0;
    // After a lock refused a write-out: the frames still to pass before the next try, and the
    // frames between the last two tries.
    int retryIn_ = 0;
    int backoff_ = 0;
    bool lockReported_ = false;
    // The file was found in a newer format when it was last refused.
    bool newerFormat_ = false;
    std::chrono::steady_clock::time_point busyUntil_{};
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

// The process-wide store (the default file unless given another path).
KeyValueStore& keyValueStore();

}  // namespace engine
