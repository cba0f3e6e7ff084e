// The device key-value store: string keys to string values in one SQLite file in the user's
// writable folder. Every write is committed before it returns, so a process killed at any
// moment keeps everything written so far. A file that is not a database, is damaged or holds
// a kv table of another shape is moved aside and the store starts empty; one that cannot be
// opened for another reason (locked, a full disk, no access) is left as it is. A store that
// can be read but not written (a read-only folder or file) is opened read-only: its values
// are read, and each write is refused with a line naming the file. No error ever leaves the
// store. Damage found only when a page is read later sets the file aside then, in the same
// way, and the call is made again on the fresh file.
#pragma once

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

    // Closes the current file; the next use opens this one.
    void setPath(std::string path);
    // The file in use (the default resolved once opened).
    const std::string& path() const { return path_; }
    // Opens now; false when the store cannot work (it then reads "" and ignores writes).
    bool open();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Open, but only for reading: the file or its folder is not writable.
    bool isReadOnly() const { return db_ != nullptr && readOnly_; }

    // "" for a key never written.
    std::string getString(const std::string& key);
    // Committed before it returns; false when the write failed (logged).
    bool setString(const std::string& key, const std::string& value);
    bool contains(const std::string& key);
    bool remove(const std::string& key);

private:
    enum class OpenResult { Ok, Unusable, Failed };
    OpenResult tryOpen(std::string& reason);
    bool tryOpenReadOnly(std::string& reason);
    // The result for a file SQLite will not write: Failed (read) when the device forbids the
    // writing, Unusable (set aside) when the file itself is at fault.
    OpenResult refusedInPlace(std::string& reason) const;
    bool refuseWrite(const std::string& key);
    void moveAside(const std::string& reason);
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
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

// The process-wide store (the default file unless given another path).
KeyValueStore& keyValueStore();

}  // namespace engine
