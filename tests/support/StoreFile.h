// Reads a device store's file behind the store's back, as another program would: what has
// reached the file, not what the store still holds for its next write-out.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace testsupport {

// The key's value in the file; none when the file does not hold the key.
inline std::optional<std::string> storedInFile(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &get, nullptr) ==
            SQLITE_OK) {
        sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(get) == SQLITE_ROW) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(get, 0));
            value.emplace(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(get, 0)));
        }
    }
    sqlite3_finalize(get);
    sqlite3_close(db);
    return value;
}

}  // namespace testsupport
