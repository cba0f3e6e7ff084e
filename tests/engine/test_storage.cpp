// The device key-value store: durable writes, reads of missing keys, damaged and foreign files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("storage-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "kv.sqlite").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().rfind("kv.sqlite.broken-", 0) == 0) {
                out.push_back(entry.path());
            }
        }
        return out;
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(StorageTest, WritesSurviveReopeningAndMissingKeysReadEmpty) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"account", "player01"},
        {"ServerChoice", "3"},
        {"serList_1", "{\"1\":{\"name\":\"一区\"}}"},
        {"'; DROP TABLE kv; --", "it's \"quoted\""},
        {"empty", ""},
        {std::string("nul\0key", 7), std::string("v\0v", 3)},
        {"bad utf-8 \xff", "\xc0\x80\xed\xa0\x80\xfe"},
    };
    {
        KeyValueStore store(path_);
        for (const auto& [key, value] : entries) ASSERT_TRUE(store.setString(key, value)) << key;
        ASSERT_TRUE(store.setString("account", "player02"));  // a later write replaces
    }
    KeyValueStore store(path_);
    for (const auto& [key, value] : entries) {
        EXPECT_EQ(store.getString(key), key == "account" ? "player02" : value) << key;
    }
    EXPECT_EQ(store.getString("never written"), "");
    EXPECT_TRUE(store.contains("empty"));
    EXPECT_FALSE(store.contains("never written"));
    EXPECT_TRUE(store.remove("ServerChoice"));
    EXPECT_EQ(store.getString("ServerChoice"), "");
}

TEST_F(StorageTest, AKilledProcessLosesNothingAlreadyWritten) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            KeyValueStore store(path_);
            store.setString("offSizeX", "88");
            store.setString("offSizeY", "64");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    KeyValueStore store(path_);
    EXPECT_EQ(store.getString("offSizeX"), "88");
    EXPECT_EQ(store.getString("offSizeY"), "64");
}

// Turns a working store file into a damaged one.
using Damage = void (*)(const std::string& path);

void overwriteWithText(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 200; ++i) out << "this is not a database ";
}

void scribbleOverTablePages(const std::string& path) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(4096);  // past the first page
    for (int i = 0; i < 4096 * 3; ++i) file.put(static_cast<char>(0xA5));
}

void truncateToHalfAHeader(const std::string& path) { fs::resize_file(path, 50); }

// A header whose write version (byte 18) is past any SQLite knows: the file opens, reads and
// passes every check, but SQLite refuses each write to it, in a writable file and folder.
template <unsigned char version>
void raiseWriteVersion(const std::string& path) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(18);
    file.put(static_cast<char>(version));
}

// A sound database whose kv table another program made, with one row in it.
void replaceWithForeignTable(const std::string& path, const std::string& columns) {
    fs::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE kv (" + columns + "); INSERT INTO kv VALUES ('key1', " +
        (columns.find("stamp") != std::string::npos ? "'theirs', 1)" : "'theirs')");
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideWithOneLogLineAndTheStoreStartsEmpty) {
    const std::pair<const char*, Damage> damages[] = {
        {"text instead of a database", overwriteWithText},
        {"scribbled table pages", scribbleOverTablePages},
        {"truncated header", truncateToHalfAHeader},
        {"write version 3", raiseWriteVersion<3>},
        {"write version 255", raiseWriteVersion<255>},
        // Out of write-ahead logging, SQLite opens the file writable and refuses the first
        // write, the switch to the log, instead.
        {"write version 3 in a rollback-journal file",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
             raiseWriteVersion<3>(p);
         }},
        // Another program's kv table: every read and write would fail, or a later write would
        // not replace an earlier one.
        {"other columns",
         [](const std::string& p) {
             replaceWithForeignTable(p, "name TEXT, data BLOB, stamp INTEGER");
         }},
        {"an extra column that must be filled",
         [](const std::string& p) {
             replaceWithForeignTable(p, "key TEXT PRIMARY KEY, value TEXT, stamp INTEGER NOT NULL");
         }},
        {"a key that is not unique",
         [](const std::string& p) { replaceWithForeignTable(p, "key TEXT, value TEXT"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        for (const auto& p : setAside()) fs::remove(p);
        fs::remove(path_);
        {
            KeyValueStore store(path_);
            for (int i = 0; i < 200; ++i) {
                store.setString("key" + std::to_string(i), std::string(100, 'v'));
            }
        }
        damage(path_);
        std::string damaged;
        {
            std::ifstream in(path_, std::ios::binary);
            damaged.assign(std::istreambuf_iterator<char>(in), {});
        }

        testsupport::LogCapture log;
        {
            KeyValueStore store(path_);
            EXPECT_EQ(store.getString("key1"), "");
            EXPECT_TRUE(store.setString("account", "fresh"));
            EXPECT_EQ(log.count("kv.sqlite"), 1);
            EXPECT_EQ(log.count("moved to"), 1);
        }
        auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);

        KeyValueStore reopened(path_);
        EXPECT_EQ(reopened.getString("account"), "fresh");
        EXPECT_EQ(log.count("moved to"), 1);
    }
}

// A file whose damage the check at opening does not see: a byte of the key index's only
// cell changed, so that the index reads as sound but a lookup through it fails.
TEST_F(StorageTest, DamageFoundWhenAPageIsReadSetsTheFileAsideAndTheCallIsMadeAgain) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    const char* sql =
        "PRAGMA page_size=512; VACUUM;"
        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
        "INSERT INTO kv VALUES ('ServerChoice', '7'), ('account', 'tester'),"
        " ('tester_BasicSet_Music', 'false'), ('offSizeX', '1.5');";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    {
        std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(1522);
        file.put(static_cast<char>(0xA5));
    }
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    char** rows = nullptr;
    int count = 0, columns = 0;
    ASSERT_EQ(sqlite3_get_table(db, "PRAGMA quick_check", &rows, &count, &columns, nullptr),
              SQLITE_OK);
    ASSERT_EQ(std::string(rows[1]), "ok") << "the damage reads as sound at opening";
    sqlite3_free_table(rows);
    sqlite3_close(db);

    testsupport::LogCapture log;
    {
        KeyValueStore store(path_);
        EXPECT_EQ(store.getString("ServerChoice"), "");
        EXPECT_TRUE(store.setString("ServerChoice", "3"));
        EXPECT_EQ(store.getString("ServerChoice"), "3");
        EXPECT_EQ(log.count("moved to"), 1);
    }
    EXPECT_EQ(setAside().size(), 1u);
    EXPECT_EQ(KeyValueStore(path_).getString("ServerChoice"), "3");
    EXPECT_EQ(log.count("moved to"), 1);
}

TEST_F(StorageTest, AWorkingFileThatCannotBeOpenedNowIsLeftWhereItIs) {
    {
        KeyValueStore store(path_);
        ASSERT_TRUE(store.setString("account", "player01"));
    }
    // The write-ahead log cannot be created beside the file (as with a full disk or a folder
    // without write access): the file itself is sound and must not be set aside; it is read.
    fs::create_directories(path_ + "-wal");
    testsupport::LogCapture log;
    {
        KeyValueStore store(path_);
        EXPECT_EQ(store.getString("account"), "player01");
        EXPECT_TRUE(store.isReadOnly());
        EXPECT_FALSE(store.setString("account", "other"));
        EXPECT_EQ(log.count("write of \"account\" refused: " + path_ + " is not writable"), 1);
        EXPECT_EQ(log.count("cannot open"), 0);
    }
    EXPECT_EQ(log.count("moved to"), 0);
    EXPECT_TRUE(setAside().empty());

    fs::remove(path_ + "-wal");
    KeyValueStore store(path_);
    EXPECT_EQ(store.getString("account"), "player01");
}

// A store in a folder this process may not write: its values are read, each write is refused
// with a line naming the file. Root writes anywhere, so the store is used by a child that
// runs as nobody.
TEST_F(StorageTest, AStoreInAReadOnlyFolderIsReadAndEachWriteRefusedWithALine) {
    {
        KeyValueStore store(path_);
        ASSERT_TRUE(store.setString("account", "player01"));
    }
    fs::permissions(dir_, fs::perms::owner_write | fs::perms::group_write |
                              fs::perms::others_write, fs::perm_options::remove);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
            testsupport::LogCapture log;
            KeyValueStore store(path_);
            const bool read = store.getString("account") == "player01" && store.isReadOnly();
            const bool refused = !store.setString("account", "other") && !store.remove("account");
            const bool said = log.count(path_ + " is not writable (its folder is not writable)") ==
                                  2 &&
                              log.count("cannot open") == 0;
            _exit(read ? refused ? said ? 0 : 6 : 5 : 4);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
    KeyValueStore store(path_);
    EXPECT_EQ(store.getString("account"), "player01") << "nothing was lost";
}

// A file left write-protected by a crashed run, its write-ahead log and shared-memory file
// still beside it in a writable folder: SQLite opens it with a read-only handle that passes
// every check, and the store must take it as read-only, with one line saying so, and refuse
// each write as such. Root writes to any file, so the store is used by a child that runs as
// nobody.
TEST_F(StorageTest, AWriteProtectedFileLeftByACrashIsOpenedReadOnly) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            KeyValueStore store(path_);
            store.setString("account", "player01");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(fs::exists(path_ + "-wal"));
    ASSERT_TRUE(fs::exists(path_ + "-shm"));
    const auto everyone = fs::perms::owner_read | fs::perms::owner_write |
                          fs::perms::group_read | fs::perms::group_write |
                          fs::perms::others_read | fs::perms::others_write;
    fs::permissions(dir_, everyone | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_exec);
    fs::permissions(path_ + "-wal", everyone);
    fs::permissions(path_ + "-shm", everyone);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
            testsupport::LogCapture log;
            KeyValueStore store(path_);
            const bool readOnly = store.open() && store.isReadOnly();
            const bool read = store.getString("account") == "player01";
            const bool refused = !store.setString("account", "other") && !store.remove("account");
            const bool said =
                log.count(path_ + " cannot be written (the file is read-only; its folder is "
                                  "writable)") == 1 &&
                log.count(path_ + " is not writable (its folder is writable); it was opened "
                                  "read-only") == 2 &&
                log.count("failed") == 0;
            _exit(readOnly ? read ? refused ? said ? 0 : 7 : 6 : 5 : 4);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
    KeyValueStore store(path_);
    EXPECT_EQ(store.getString("account"), "player01") << "nothing was lost";
    EXPECT_FALSE(store.isReadOnly());
    EXPECT_TRUE(store.setString("account", "player02"));
}

TEST_F(StorageTest, AStoreThatCannotOpenReadsEmptyAndRefusesWritesWithoutCrashing) {
    // A regular file where the store's folder should be.
    std::ofstream(dir_ / "blocker") << "x";
    testsupport::LogCapture log;
    KeyValueStore store((dir_ / "blocker" / "kv.sqlite").string());
    EXPECT_EQ(store.getString("account"), "");
    EXPECT_FALSE(store.setString("account", "a"));
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(log.count("cannot open"), 1);  // once, not once per call
    EXPECT_EQ(log.count("(its folder is not a folder)"), 1) << "a file is in the folder's way";
    EXPECT_TRUE(fs::is_regular_file(dir_ / "blocker"));

    store.setPath(path_);
    EXPECT_TRUE(store.setString("account", "a"));
    EXPECT_EQ(store.getString("account"), "a");
}

}  // namespace
