// The device key-value store: writes kept until the frame's end and durable once written out,
// reads of missing keys, a file another process locks, damaged and foreign files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FrameEnd.h"
#include "engine/storage/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/StoreFile.h"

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

using testsupport::storedInFile;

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

TEST_F(StorageTest, AKilledProcessLosesNothingWrittenOutBeforeItsLastFrame) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            KeyValueStore store(path_);
            store.setString("offSizeX", "88");
            store.setString("offSizeY", "64");
            store.endFrame();
            store.setString("offSizeX", "90");  // the frame the process is killed in
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    KeyValueStore store(path_);
    EXPECT_EQ(store.getString("offSizeX"), "88");
    EXPECT_EQ(store.getString("offSizeY"), "64");
}

TEST_F(StorageTest, AKeyWrittenManyTimesInAFrameReachesTheFileOnceWithItsLastValue) {
    KeyValueStore store(path_);
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(store.setString("Time_1", std::to_string(i)));
    EXPECT_EQ(store.getString("Time_1"), "999") << "read back before it reaches the file";
    ASSERT_TRUE(store.setString("Time_2", "x"));
    ASSERT_TRUE(store.remove("Time_2"));
    EXPECT_FALSE(store.contains("Time_2"));
    EXPECT_EQ(store.fileWrites(), 0u);
    EXPECT_EQ(storedInFile(path_, "Time_1"), std::nullopt);

    store.endFrame();
    EXPECT_EQ(store.fileWrites(), 2u) << "one write for each key";
    EXPECT_EQ(storedInFile(path_, "Time_1"), "999");
    EXPECT_EQ(storedInFile(path_, "Time_2"), std::nullopt);
    store.endFrame();
    EXPECT_EQ(store.fileWrites(), 2u) << "nothing waited";
}

// Another process (the sqlite3 shell's BEGIN EXCLUSIVE) holds the file: the frames go on,
// each waiting at most a moment, the writes are read back meanwhile and reach the file once
// it is free, with one line for the lock and one when it is gone.
TEST_F(StorageTest, AFileAnotherProcessLocksKeepsTheFramesRunningAndGetsItsWritesOnceFree) {
    VirtualClock clock;
    setClock(&clock);
    Director& director = Director::instance();
    director.reset();
    KeyValueStore store(path_);
    const int hook = addFrameEndListener([&store] { store.endFrame(); });
    ASSERT_TRUE(store.setString("account", "before"));
    director.runFrames(1, 1.0f / 60, &clock);
    ASSERT_EQ(storedInFile(path_, "account"), "before");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        KeyValueStore starting(path_);  // a run that starts while the lock is held
        EXPECT_TRUE(starting.open());
        EXPECT_FALSE(starting.isReadOnly());
        EXPECT_EQ(starting.getString("account"), "before");
    }
    testsupport::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    store.setString("account", "u123");
    store.setString("ServerChoice", "7");
    director.runFrames(60, 1.0f / 60, &clock);
    // Each write would have waited 2 s on the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(director.frameCount(), 61u);
    EXPECT_EQ(store.getString("account"), "u123");
    EXPECT_EQ(storedInFile(path_, "account"), "before");
    EXPECT_EQ(log.count("is locked by another process: the writes of \"ServerChoice\", "
                        "\"account\" wait"),
              1);
    EXPECT_EQ(log.count("storage:"), 1);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    director.runFrames(32, 1.0f / 60, &clock);
    EXPECT_EQ(storedInFile(path_, "account"), "u123");
    EXPECT_EQ(storedInFile(path_, "ServerChoice"), "7");
    EXPECT_EQ(store.fileWrites(), 3u);
    EXPECT_EQ(log.count("is no longer locked"), 1);

    // A lock that outlasts the store's close, which waits for it once: what it refuses is
    // named as lost.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setString("offSizeX", "1.5");
    store.close();
    EXPECT_EQ(log.countAtLeast(LogLevel::Error, "storage: " + path_ +
                                                    " is still locked by another process after "
                                                    "2000 ms: the writes of \"offSizeX\" are lost"),
              1);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store.getString("offSizeX"), "");
    removeFrameEndListener(hook);
    director.reset();
    setClock(nullptr);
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
        // A sound file of a newer format: the line says so and where its values are now.
        if (std::string(name).starts_with("write version")) {
            EXPECT_EQ(log.count("cannot be written (its format is newer than this build writes"),
                      1);
            EXPECT_EQ(log.count("moved to " + aside[0].string() + ", which keeps its old values"),
                      1);
            EXPECT_EQ(storedInFile(aside[0].string(), "key1"), std::string(100, 'v'));
        }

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
            store.writeOut();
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
