// File lookup (the update folder, the shipped root and the built art; names that climb
// refused), the writable folder, the target platform setting and the random source.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Builds small folder trees under the temp directory and checks which file a Files lookup picks,
// in the order update folder, shipped root, built art. FilesTest gives each test its own tree and
// a Files object pointed at three folders in it, writeFile fills the tree, and EnvOverride swaps
// environment variables for a scope. In the case with kept lookups it also matters whether a file
// is written before or after the first lookup of its name. The last two tests need no folders:
// they cover the target platform setting and the random source.
void writeFile(const fs::path& path, const std::string& bytes) {
    // Parents come first because an ofstream does not create folders. Folders that already exist
    // are no error.
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and a
    // lookup right after it sees the whole file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets or clears an environment variable for the life of the object.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // Copied into a string, since the pointer from getenv may not stay valid after the setenv
        // below. A variable that was not set leaves previous_ without a value.
        if (const char* old = std::getenv(name)) previous_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was not set before is removed again, not left behind with some value.
    ~EnvOverride() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

private:
    // Held as a pointer and not copied: the name must outlive the object, as the string literals
    // passed here do.
    const char* name_;
    std::optional<std::string> previous_;
};

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name in the path keep test programs that run at the same
        // time out of each other's files.
        root_ = fs::temp_directory_path() /
                ("files-test-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // The three folders are only named here. They come into being when a test writes a file
        // into them.
        files_.setUpdateFolder((root_ / "update").string());
        files_.setResourceRoot((root_ / "res").string());
        files_.setGeneratedFolder((root_ / "art").string());
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    Files files_;
};

TEST_F(FilesTest, ResolvesThroughTheUpdateFolderFirstThenTheShippedRoot) {
    writeFile(root_ / "update/ui/bg.png", "new");
    writeFile(root_ / "res/ui/bg.png", "old");
    writeFile(root_ / "res/config/item.json", "{}");
    writeFile(root_ / "res/src/effect3D/grey.vsh", "v");

    EXPECT_EQ(files_.fullPath("ui/bg.png"), (root_ / "update/ui/bg.png").string());
    EXPECT_EQ(files_.fullPath("config/item.json"), (root_ / "res/config/item.json").string());
    // Shipped files are also named with their "res/" prefix.
    EXPECT_EQ(files_.fullPath("res/ui/bg.png"), (root_ / "update/ui/bg.png").string());
    // The prefix must not be doubled: the answer is res/config/item.json under root_, not
    // res/res/config/item.json.
    EXPECT_EQ(files_.fullPath("res/config/item.json"), (root_ / "res/config/item.json").string());
    EXPECT_EQ(files_.fullPath("src/effect3D/grey.vsh"),
              (root_ / "res/src/effect3D/grey.vsh").string());
    // An absolute path stands as it is.
    std::string absolute = (root_ / "res/ui/bg.png").string();
    EXPECT_EQ(files_.fullPath(absolute), absolute);

    // The names "a" and "res" are shorter than the "res/" prefix, so a prefix check has to cope
    // with them too.
    for (const char* missing : {"ui/none.png", "res/none.png", "", "/no/such/file", "a", "res"}) {
        EXPECT_EQ(files_.fullPath(missing), "") << missing;
        EXPECT_FALSE(files_.exists(missing)) << missing;
    }
    EXPECT_TRUE(files_.exists("ui/bg.png"));

    std::string out;
    ASSERT_TRUE(files_.readFile("ui/bg.png", out));
    EXPECT_EQ(out, "new");
}

TEST_F(FilesTest, TheBuiltArtIsFoundAfterTheShippedRootAndNamesThatClimbAreRefused) {
    writeFile(root_ / "art/NewEffect/a/ALL.png", "drawn");
    writeFile(root_ / "art/ui/bg.png", "drawn");
    writeFile(root_ / "res/ui/bg.png", "shipped");
    writeFile(root_ / "update/ui/top.png", "updated");
    writeFile(root_ / "art/ui/top.png", "drawn");
    // This file exists, and ../secret.txt from any of the three folders would reach it, so the
    // refusal below is not just a missing file.
    writeFile(root_ / "secret.txt", "outside");
    EXPECT_EQ(files_.fullPath("NewEffect/a/ALL.png"), (root_ / "art/NewEffect/a/ALL.png").string());
    EXPECT_EQ(files_.fullPath("res/NewEffect/a/ALL.png"),
              (root_ / "art/NewEffect/a/ALL.png").string());
    EXPECT_EQ(files_.fullPath("ui/bg.png"), (root_ / "res/ui/bg.png").string()) << "res/ first";
    EXPECT_EQ(files_.fullPath("ui/top.png"), (root_ / "update/ui/top.png").string());
    EXPECT_EQ(files_.searchPaths(), (std::vector<std::string>{(root_ / "update").string(),
                                                               (root_ / "res").string(),
                                                               (root_ / "art").string()}));
    // The name ui/../ui/bg.png would end at a file that exists inside the folders, and is refused
    // all the same: a ".." part is enough, wherever the path leads.
    for (const char* climbing : {"../secret.txt", "res/../../secret.txt", "ui/../ui/bg.png", ".."}) {
        EXPECT_EQ(files_.fullPath(climbing), "") << climbing;
    }
    EXPECT_EQ(files_.fullPath("ui/..bg.png"), "") << "missing, but a name, not a climb";

    // Without the built art folder two search folders remain, and a file that lies only in the art
    // is no longer found.
    files_.setGeneratedFolder({});
    EXPECT_EQ(files_.fullPath("NewEffect/a/ALL.png"), "");
    EXPECT_EQ(files_.searchPaths().size(), 2u);
    EXPECT_STRNE(Files::kBuiltArtFolder, "") << "the build names its art folder";
}

TEST_F(FilesTest, KeptLookupsHoldUntilTheFoldersChangeAndClimbingNamesAreRefusedEachTime) {
    writeFile(root_ / "res/ui/bg.png", "shipped");
    files_.keepLookups(true);
    EXPECT_EQ(files_.fullPath("ui/bg.png"), (root_ / "res/ui/bg.png").string());
    // Asked before the file exists, so that a failed lookup is kept as well as a successful one.
    EXPECT_EQ(files_.fullPath("ui/new.png"), "");
    // Kept: files that come without a change noted are not seen yet, either way.
    writeFile(root_ / "update/ui/bg.png", "updated");
    writeFile(root_ / "res/ui/new.png", "new");
    EXPECT_EQ(files_.fullPath("ui/bg.png"), (root_ / "res/ui/bg.png").string());
    EXPECT_EQ(files_.fullPath("ui/new.png"), "");
    files_.noteChanged();
    EXPECT_EQ(files_.fullPath("ui/bg.png"), (root_ / "update/ui/bg.png").string());
    EXPECT_EQ(files_.fullPath("res/ui/new.png"), (root_ / "res/ui/new.png").string());
    // A setter is a change as well.
    files_.setUpdateFolder({});
    // The updated copy is still on disk. The answer changes because its folder has left the
    // search.
    EXPECT_EQ(files_.fullPath("ui/bg.png"), (root_ / "res/ui/bg.png").string());
    // An absolute path is asked for every time.
    const std::string absolute = (root_ / "res/ui/late.png").string();
    EXPECT_EQ(files_.fullPath(absolute), "");
    writeFile(absolute, "late");
    EXPECT_EQ(files_.fullPath(absolute), absolute);
    {
        testsupport::LogCapture log;
        EXPECT_EQ(files_.fullPath("../secret.txt"), "");
        EXPECT_EQ(files_.fullPath("../secret.txt"), "");
        // Two lookups must give two reports, so a refusal is made anew even while lookups are
        // kept.
        EXPECT_EQ(log.count("refused the name ../secret.txt"), 2);
    }

    // Off: every lookup asks the system.
    fs::remove(root_ / "res/ui/new.png");
    // The file was removed without noteChanged() and is put back the same way below. With keeping
    // off, neither step needs it.
    files_.keepLookups(false);
    EXPECT_EQ(files_.fullPath("ui/new.png"), "");
    writeFile(root_ / "res/ui/new.png", "back");
    EXPECT_EQ(files_.fullPath("ui/new.png"), (root_ / "res/ui/new.png").string());
}

TEST_F(FilesTest, ReadsWholeFilesIncludingZeroBytes) {
    // The length is given because the text holds a zero byte, where a plain C string would end
    // after the first letter.
    std::string bytes("a\0b\r\n\xff", 6);
    // Brings the file to 100006 bytes, so a read that stops after one small buffer would show.
    bytes += std::string(100000, 'x');
    writeFile(root_ / "res/data.bin", bytes);
    std::string out;
    ASSERT_TRUE(files_.readFile("data.bin", out));
    EXPECT_EQ(out, bytes);

    // Filled beforehand, so that a failed read which leaves the caller's string alone would show.
    out = "stale";
    EXPECT_FALSE(files_.readFile("missing.bin", out));
    EXPECT_EQ(out, "");
    // The name exists but is a folder, so finding it is not enough for a read to succeed.
    fs::create_directories(root_ / "res/folder");
    EXPECT_FALSE(files_.readFile("folder", out));
}

TEST_F(FilesTest, WritableFolderFollowsOverrideThenXdgThenHome) {
    files_.setAppName("client-test");
    std::string home = (root_ / "home").string();
    std::string xdg = (root_ / "xdg").string();
    // Declared outside the inner blocks, so HOME points into the test's tree throughout and the
    // fallback creates its folders there.
    EnvOverride homeVar("HOME", home.c_str());
    {
        EnvOverride xdgVar("XDG_DATA_HOME", xdg.c_str());
        EXPECT_EQ(files_.writableFolder(), xdg + "/client-test/");
    }
    {
        // A relative XDG_DATA_HOME is not valid and is ignored.
        EnvOverride xdgVar("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(files_.writableFolder(), home + "/.local/share/client-test/");
    }
    {
        EnvOverride xdgVar("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(files_.writableFolder(), home + "/.local/share/client-test/");
        files_.setWritableFolderOverride((root_ / "given").string());
        // The given folder is used without the app name. A closing slash is added, as with the
        // other two sources.
        EXPECT_EQ(files_.writableFolder(), (root_ / "given").string() + "/");
    }
    // Each folder was created when asked for.
    EXPECT_TRUE(fs::is_directory(xdg + "/client-test"));
    EXPECT_TRUE(fs::is_directory(home + "/.local/share/client-test"));
    EXPECT_TRUE(fs::is_directory(root_ / "given"));
}

TEST_F(FilesTest, AWritableFolderThatCannotBeMadeIsSaidOnce) {
    // A plain file stands where a parent folder is needed, so blocker/data cannot be created
    // whatever rights the user has.
    writeFile(root_ / "blocker", "x");
    files_.setWritableFolderOverride((root_ / "blocker" / "data").string());
    testsupport::LogCapture log;
    // Five failing calls may leave one line in the log, so code that asks often does not flood it.
    for (int i = 0; i < 5; ++i) files_.writableFolder();
    EXPECT_EQ(log.count("cannot create the writable folder"), 1);
}

TEST(Platform, ParsesTargetNamesAndCountsIPhoneAndIPadAsIOS) {
    struct Case {
        const char* text;
        TargetPlatform platform;
        bool ios;
    };
    const Case cases[] = {
        {"windows", TargetPlatform::Windows, false}, {"android", TargetPlatform::Android, false},
        {"ios", TargetPlatform::IPhone, true},       {"iphone", TargetPlatform::IPhone, true},
        {"ipad", TargetPlatform::IPad, true},        {"other", TargetPlatform::Other, false},
    };
    // The setting belongs to the whole process, so the value found here is put back after the
    // loop.
    TargetPlatform before = targetPlatform();
    for (const auto& c : cases) {
        // Starts as Other, so a parse that returns true without writing a result shows in the
        // cases that expect another platform.
        TargetPlatform parsed = TargetPlatform::Other;
        ASSERT_TRUE(parseTargetPlatform(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.platform) << c.text;
        setTargetPlatform(parsed);
        EXPECT_EQ(isIOS(), c.ios) << c.text;
    }
    setTargetPlatform(before);
    TargetPlatform untouched = TargetPlatform::Android;
    // Names must match exactly: a capital letter or a trailing space is enough to fail, and a
    // failed parse leaves the output as it was.
    for (const char* bad : {"", "Windows", "linux", "ios "}) {
        EXPECT_FALSE(parseTargetPlatform(bad, untouched)) << bad;
    }
    EXPECT_EQ(untouched, TargetPlatform::Android);
}

TEST(RandomSource, SameSeedGivesSameSequenceAndBoundsAreInclusive) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.uniformInt(0, 1000000), b.uniformInt(0, 1000000));
    // Seeding again starts both sources over together, although each has already given 100
    // numbers.
    a.seed(7);
    b.seed(7);
    EXPECT_EQ(a.uniformReal(), b.uniformReal());

    // One flag for each of the values 1, 2 and 3, at index v - 1. The source was seeded with 7, so
    // the draws repeat from run to run.
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; ++i) {
        int64_t v = a.uniformInt(3, 1);  // bounds in either order
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen[v - 1] = true;
        double r = a.uniformReal(-2.0, 2.0);
        ASSERT_GE(r, -2.0);
        // The range for reals leaves out its upper end, while the integer range includes both
        // bounds.
        ASSERT_LT(r, 2.0);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(a.uniformInt(5, 5), 5);
    // Equal bounds give the bound itself, although a range without its upper end would hold no
    // number here.
    EXPECT_EQ(a.uniformReal(1.5, 1.5), 1.5);
}

}  // namespace
