#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "storage";

// The longest a lock may hold up a frame's write-out, and any other call (a read, the
// opening, a write-out at close).
constexpr std::chrono::milliseconds kFrameWait{5};
constexpr std::chrono::milliseconds kFullWait{2000};
// The most frames between two tries of writes a lock refused.
constexpr int kMostFramesBetweenTries = 32;
// The keys a log line names before it only counts the rest.
constexpr size_t kKeysNamed = 8;
// The newest write version of the file format this build's SQLite writes (header byte 18).
constexpr int kNewestWriteVersion = 2;

bool lockedOut(int rc) {
    const int code = rc & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The write version the file's header names, 0 when it cannot be read.
int headerWriteVersion(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[19] = {};
    if (!in.read(header, sizeof header)) return 0;
    return static_cast<unsigned char>(header[18]);
}

// Companion files SQLite keeps beside the database; they belong to the file they sit next to
// and must move with it, or a stale log would be replayed into the new file.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool exec(sqlite3* db, const char* sql, std::string& reason) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    reason = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
}

// Resets and clears a statement whatever happened, so the next use starts clean.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Bound in place, not copied: every use of a statement holds it in a StatementUse, which resets
// it and clears its bindings before the text it was given goes away.
bool bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
}

enum class Schema { Ours, Foreign, Unread };

// Whether the file's kv table is the store's own: a text key that alone is the primary key
// and a text value, nothing else (or no kv table yet: it is created). A table of another shape
// comes from some other program and would fail or mangle every read and write. Unread, with
// the error in `reason`, when the schema cannot be read at all.
Schema kvSchema(sqlite3* db, std::string& reason) {
    sqlite3_stmt* info = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('kv')", -1, &info,
                           nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return Schema::Unread;
    }
    auto text = [info](int column) {
        const unsigned char* t = sqlite3_column_text(info, column);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    auto same = [](const std::string& a, const char* b) {
        return sqlite3_stricmp(a.c_str(), b) == 0;
    };
    std::string columns;
    int count = 0;
    bool ours = true;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        const std::string name = text(0), type = text(1);
        const int primary = sqlite3_column_int(info, 2);
        columns += concat(count ? ", " : "", name, " ", type, primary ? " PRIMARY KEY" : "");
        const char* wanted = count == 0 ? "key" : "value";
        ours = ours && count < 2 && same(name, wanted) && same(type, "TEXT") &&
               primary == (count == 0 ? 1 : 0);
        ++count;
    }
    if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db);
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) return Schema::Unread;
    if (count == 0 || (ours && count == 2)) return Schema::Ours;
    reason = concat("its kv table is (", columns, "), not (key TEXT PRIMARY KEY, value TEXT)");
    return Schema::Foreign;
}

// The file as an SQLite URI with the query given: '%', '?' and '#' of the path escaped.
std::string uriOf(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char ch : path) {
        if (ch == '%' || ch == '?' || ch == '#') {
            uri += concat('%', "0123456789ABCDEF"[(ch >> 4) & 0xf], "0123456789ABCDEF"[ch & 0xf]);
        } else {
            uri += ch;
        }
    }
    return concat(uri, "?", query);
}

// What the folder of a file allows this process: "writable", "not writable", or why there is
// no folder to write in.
const char* folderState(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) parent = ".";
    std::error_code ec;
    if (!fs::exists(parent, ec)) return "missing";
    if (!fs::is_directory(parent, ec)) return "not a folder";
    return ::access(parent.c_str(), W_OK) == 0 ? "writable" : "not writable";
}

// Whether the device lets this process write the file, its folder and each companion file
// beside it.
bool writableInPlace(const std::string& path) {
    if (std::strcmp(folderState(path), "writable") != 0) return false;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || ::access(path.c_str(), W_OK) != 0) return false;
    for (const char* suffix : kCompanions) {
        const std::string companion = path + suffix;
        if (!fs::exists(companion, ec)) continue;
        if (!fs::is_regular_file(companion, ec) || ::access(companion.c_str(), W_OK) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path)
    : path_(std::move(path)), explicitPath_(!path_.empty()) {}

KeyValueStore::~KeyValueStore() { close(); }

void KeyValueStore::setPath(std::string path) {
    close();
    path_ = std::move(path);
    explicitPath_ = !path_.empty();
    failed_ = false;
    written_.clear();
}

void KeyValueStore::close() {
    writeOutNow("are lost");
    waiting_.clear();
    retryIn_ = backoff_ = 0;
    lockReported_ = false;
    closeFile();
}

void KeyValueStore::closeFile() {
    for (sqlite3_stmt** stmt : {&get_, &set_, &remove_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
}

// A file that the read-write open could not use, opened for reading: first as a database
// others may still write, then, where its folder does not even allow SQLite's shared-memory
// file beside it, as an unchanging file.
bool KeyValueStore::tryOpenReadOnly(std::string& reason) {
    for (const char* query : {"mode=ro", "immutable=1"}) {
        const std::string uri = uriOf(path_, query);
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) != SQLITE_OK) {
            reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
            closeFile();
            continue;
        }
        useBusyHandler();
        std::string why;
        const bool ours = kvSchema(db_, why) == Schema::Ours &&
                          sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &get_,
                                             nullptr) == SQLITE_OK;
        if (ours) {
            readOnly_ = true;
            return true;
        }
        reason = why.empty() ? sqlite3_errmsg(db_) : why;
        closeFile();
    }
    return false;
}

bool KeyValueStore::refuseWrite(const std::string& key) {
    logWarn(kTag, "write of \"", key, "\" refused: ", path_,
            " is not writable (its folder is ", folderState(path_), "); it was opened read-only");
    return false;
}

KeyValueStore::OpenResult KeyValueStore::tryOpen(std::string& reason) {
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        closeFile();
        return OpenResult::Failed;
    }
    useBusyHandler();
    // The shape of the table is checked before anything is written, so that a file of another
    // program is set aside exactly as it was.
    const Schema schema = kvSchema(db_, reason);
    if (schema == Schema::Foreign) {
        closeFile();
        return OpenResult::Unusable;
    }
    // SQLite meets a file it may not write with a read-only handle rather than an error, and
    // with the companion files of a crashed run beside it every step below may still pass:
    // such a store is opened as read-only, not as a writable one whose every write fails.
    // A handle read-only although the device lets the file be written comes of the file
    // itself (its header names a write format newer than SQLite's): it is set aside.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only";
        closeFile();
        return refusedInPlace(reason);
    }
    // WAL with full syncing: a commit is on disk when the write returns, and a crash in the
    // middle of a write leaves the previous contents intact.
    bool ok = schema == Schema::Ours && exec(db_, "PRAGMA journal_mode=WAL", reason) &&
              exec(db_, "PRAGMA synchronous=FULL", reason) &&
              exec(db_,
                   "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, "
                   "value TEXT NOT NULL)",
                   reason);
    bool checkFailed = false;
    if (ok) {
        sqlite3_stmt* check = nullptr;
        // The whole check, not the quick one: the quick one passes a file whose key index
        // misses a row, where a removal by key then leaves the row to be read again.
        ok = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
             sqlite3_step(check) == SQLITE_ROW;
        const unsigned char* verdict = ok ? sqlite3_column_text(check, 0) : nullptr;
        if (ok && (!verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok")) {
            ok = false;
            checkFailed = true;
            reason = "integrity check failed";
        } else if (!ok) {
            reason = sqlite3_errmsg(db_);
        }
        sqlite3_finalize(check);
    }
    auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) == SQLITE_OK;
    };
    if (ok) {
        ok = prepare("SELECT value FROM kv WHERE key = ?1", &get_) &&
             prepare("INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", &set_) &&
             prepare("DELETE FROM kv WHERE key = ?1", &remove_);
        if (!ok) reason = sqlite3_errmsg(db_);
    }
    if (ok) return OpenResult::Ok;
    int code = sqlite3_extended_errcode(db_) & 0xff;
    closeFile();
    // Only a file that is not a database, is damaged or holds a foreign kv table is set aside,
    // and one that SQLite will not write although the device would (refusedInPlace): kept
    // read-only, it would never again keep what the player changes, on any run. Anything else (locked by
    // another process, a full disk, no write access, an I/O error) says nothing about the
    // file, which stays where it is with everything in it.
    if (checkFailed || code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
        return OpenResult::Unusable;
    }
    return code == SQLITE_READONLY ? refusedInPlace(reason) : OpenResult::Failed;
}

// A file SQLite will not write: one the device forbids writing is read (Failed); one the
// device lets this process write, with its folder and companions, is itself at fault, most
// often for a format newer than this build writes.
KeyValueStore::OpenResult KeyValueStore::refusedInPlace(std::string& reason) {
    if (!writableInPlace(path_)) return OpenResult::Failed;
    const int version = headerWriteVersion(path_);
    newerFormat_ = version > kNewestWriteVersion;
    reason = newerFormat_
                 ? concat("its format is newer than this build writes: its header names "
                          "write version ", version, ", this build writes up to ",
                          kNewestWriteVersion)
                 : concat(reason, " though the device lets it and its folder be written");
    return OpenResult::Unusable;
}

void KeyValueStore::moveAside(const std::string& reason, bool newerFormat) {
    std::string aside = concat(path_, ".broken-", clock().epochSeconds());
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = concat(path_, ".broken-", clock().epochSeconds(), "-", n);
    }
    fs::rename(path_, aside, ec);
    std::error_code ignored;
    for (const char* suffix : kCompanions) {
        if (fs::exists(path_ + suffix, ignored)) {
            fs::rename(path_ + suffix, aside + suffix, ignored);
        }
    }
    if (ec) {
        logError(kTag, path_, " cannot be used (", reason,
                 ") and could not be moved aside: ", ec.message());
    } else if (newerFormat) {
        logWarn(kTag, path_, " cannot be written (", reason, "); moved to ", aside,
                ", which keeps its old values, and starting empty");
    } else {
        logWarn(kTag, path_, " cannot be used (", reason, "); moved to ", aside,
                " and starting empty");
    }
}

bool KeyValueStore::open() {
    if (db_) return true;
    if (failed_) return false;
    if (!explicitPath_ && path_.empty()) path_ = files().writableFolder() + "device.sqlite";
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    waitAtMost(kFullWait);
    newerFormat_ = false;
    std::string reason;
    OpenResult result = tryOpen(reason);
    // Only a regular file is set aside; a missing folder or a folder in the way is a failure.
    if (result == OpenResult::Unusable && fs::is_regular_file(path_, ec)) {
        moveAside(reason, newerFormat_);
        result = tryOpen(reason);
    }
    if (result == OpenResult::Failed && fs::is_regular_file(path_, ec)) {
        std::string readReason;
        if (tryOpenReadOnly(readReason)) {
            logWarn(kTag, path_, " cannot be written (", reason, "; its folder is ",
                    folderState(path_), "): its values are read and writes are refused");
            return true;
        }
    }
    if (result != OpenResult::Ok) {
        // Stay closed until the path changes: one log line, not one per call.
        failed_ = true;
        logError(kTag, "cannot open ", path_, ": ", reason, " (its folder is ",
                 folderState(path_), ")");
        return false;
    }
    return true;
}

bool KeyValueStore::ready() { return db_ || open(); }

bool KeyValueStore::setAsideDamaged(int rc) {
    const int code = rc & 0xff;
    if (!db_ || (code != SQLITE_CORRUPT && code != SQLITE_NOTADB)) return false;
    // Damage that the check at opening did not see (it reads only what it must) shows when a
    // page is used: the file is set aside as one found damaged at opening would be.
    const std::string reason = sqlite3_errmsg(db_);
    closeFile();
    std::error_code ec;
    std::string why = reason;
    if (fs::is_regular_file(path_, ec)) {
        moveAside(reason);
        if (tryOpen(why) == OpenResult::Ok) {
            for (const auto& [key, value] : written_) {
                const int rc2 = value ? stepSet(key, *value) : stepRemove(key);
                if (rc2 != SQLITE_DONE) logError(kTag, "rewrite of \"", key, "\" failed: ", sqlite3_errmsg(db_));
            }
            return true;
        }
    }
    failed_ = true;
    logError(kTag, "cannot open ", path_, ": ", why);
    return false;
}

int KeyValueStore::stepGet(const std::string& key, std::string* value) {
    StatementUse use{get_};
    if (!bindText(get_, 1, key)) return SQLITE_ERROR;
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW && value) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(get_, 0));
        const int size = sqlite3_column_bytes(get_, 0);
        if (text) value->assign(text, static_cast<size_t>(size));
    }
    return rc;
}

int KeyValueStore::stepSet(const std::string& key, const std::string& value) {
    StatementUse use{set_};
    if (!bindText(set_, 1, key) || !bindText(set_, 2, value)) return SQLITE_ERROR;
    return sqlite3_step(set_);
}

int KeyValueStore::stepRemove(const std::string& key) {
    StatementUse use{remove_};
    if (!bindText(remove_, 1, key)) return SQLITE_ERROR;
    return sqlite3_step(remove_);
}

std::string KeyValueStore::getString(const std::string& key) {
    if (auto it = waiting_.find(key); it != waiting_.end()) return it->second.value_or("");
    if (!ready()) return {};
    waitAtMost(kFullWait);
    std::string value;
    int rc = stepGet(key, &value);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && setAsideDamaged(rc)) rc = stepGet(key, &value);
    if (rc == SQLITE_ROW) return value;
    if (rc != SQLITE_DONE) {
        logError(kTag, "read of \"", key, "\" failed: ", db_ ? sqlite3_errmsg(db_) : "closed");
    }
    return {};
}

bool KeyValueStore::setString(const std::string& key, const std::string& value) {
    if (!ready()) return false;
    if (readOnly_) return refuseWrite(key);
    waiting_.insert_or_assign(key, value);
    return true;
}

bool KeyValueStore::contains(const std::string& key) {
    if (auto it = waiting_.find(key); it != waiting_.end()) return it->second.has_value();
    if (!ready()) return false;
    waitAtMost(kFullWait);
    int rc = stepGet(key, nullptr);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && setAsideDamaged(rc)) rc = stepGet(key, nullptr);
    return rc == SQLITE_ROW;
}

bool KeyValueStore::remove(const std::string& key) {
    if (!ready()) return false;
    if (readOnly_) return refuseWrite(key);
    waiting_.insert_or_assign(key, std::nullopt);
    return true;
}

void KeyValueStore::waitAtMost(std::chrono::milliseconds wait) {
    busyUntil_ = std::chrono::steady_clock::now() + wait;
}

int KeyValueStore::onBusy(void* store, int) {
    if (std::chrono::steady_clock::now() >= static_cast<KeyValueStore*>(store)->busyUntil_) {
        return 0;
    }
    sqlite3_sleep(1);
    return 1;
}

void KeyValueStore::useBusyHandler() { sqlite3_busy_handler(db_, &KeyValueStore::onBusy, this); }

std::string KeyValueStore::waitingKeys() const {
    std::string names;
    size_t named = 0;
    for (const auto& entry : waiting_) {
        if (named == kKeysNamed) break;
        names += concat(named++ ? ", \"" : "\"", entry.first, "\"");
    }
    if (waiting_.size() > named) names += concat(" and ", waiting_.size() - named, " more");
    return concat("the writes of ", names);
}

KeyValueStore::WriteOut KeyValueStore::writeWaiting() {
    if (waiting_.empty()) return WriteOut::Written;
    for (int round = 0; db_; ++round) {
        std::string failed;
        int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (lockedOut(rc)) return WriteOut::Locked;
        std::vector<std::string> refused;
        for (auto it = waiting_.begin(); rc == SQLITE_OK && it != waiting_.end(); ++it) {
            const int step = it->second ? stepSet(it->first, *it->second) : stepRemove(it->first);
            if (step == SQLITE_DONE) continue;
            // A write refused alone (the transaction still open) is dropped alone.
            if (!lockedOut(step) && !sqlite3_get_autocommit(db_) &&
                (step & 0xff) != SQLITE_CORRUPT && (step & 0xff) != SQLITE_NOTADB) {
                logError(kTag, "write of \"", it->first, "\" failed: ", sqlite3_errmsg(db_));
                refused.push_back(it->first);
                continue;
            }
            rc = step;
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            for (const std::string& key : refused) waiting_.erase(key);
            fileWrites_ += waiting_.size();
            for (auto& [key, value] : waiting_) written_.insert_or_assign(key, std::move(value));
            waiting_.clear();
            return WriteOut::Written;
        }
        failed = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (lockedOut(rc)) return WriteOut::Locked;
        // A file found damaged is set aside and the writes go to the fresh one, once.
        if (round == 0 && setAsideDamaged(rc)) continue;
        logError(kTag, waitingKeys(), " to ", path_, " failed: ", failed);
        break;
    }
    waiting_.clear();
    return WriteOut::Failed;
}

void KeyValueStore::endFrame() {
    if (waiting_.empty()) return;
    if (retryIn_ > 0) {
        --retryIn_;
        return;
    }
    waitAtMost(kFrameWait);
    if (writeWaiting() != WriteOut::Locked) {
        if (lockReported_) logInfo(kTag, path_, " is no longer locked: what waited reached it");
        retryIn_ = backoff_ = 0;
        lockReported_ = false;
        return;
    }
    backoff_ = std::min(std::max(1, backoff_ * 2), kMostFramesBetweenTries);
    retryIn_ = backoff_ - 1;
    if (lockReported_) return;
    lockReported_ = true;
    logWarn(kTag, path_, " is locked by another process: ", waitingKeys(),
            " wait in memory and are tried again until they reach it");
}

bool KeyValueStore::writeOutNow(const char* fate) {
    if (waiting_.empty()) return true;
    waitAtMost(kFullWait);
    const WriteOut result = writeWaiting();
    if (result != WriteOut::Locked) {
        if (lockReported_) logInfo(kTag, path_, " is no longer locked: what waited reached it");
        retryIn_ = backoff_ = 0;
        lockReported_ = false;
        return result == WriteOut::Written;
    }
    logError(kTag, path_, " is still locked by another process after ", kFullWait.count(),
             " ms: ", waitingKeys(), " ", fate);
    return false;
}

bool KeyValueStore::writeOut() { return writeOutNow("wait for a later write-out"); }

uint64_t KeyValueStore::fileWrites() const { return fileWrites_; }

KeyValueStore& keyValueStore() {
    static KeyValueStore instance;
    return instance;
}

}  // namespace engine
