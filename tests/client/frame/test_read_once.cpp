// What the client reads once and never changes, kept across resets while keeping is on: a
// second load of the same bytes takes what the first parsed and leaves the same table; other
// bytes, or a table declared with other fields, are parsed anew, and a kept table whose file is
// over the byte limit is refused; the system-message table
// converted again writes the same error lines as the first conversion; a file whose stamp is
// the one it was read under is taken without comparing its bytes, and a file changed lately
// gets no stamp; a part's folder listing is taken again while its folders stand as they stood,
// and a part of kept files loaded onto the table it was loaded onto before takes the table it
// left; a kind keeps so many results at most; with keeping off nothing is kept.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ReadOnce.h"
#include "client/kit/SysMsg.h"
#include "client/story/GuideSteps.h"
#include "client/world/MapInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"

using namespace client;
namespace fs = std::filesystem;

namespace {

class ReadOnceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("read-once-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "res/layout/main");
        fs::create_directories(dir_ / "res/config");
        engine::files().setResourceRoot((dir_ / "res").string());
        keepReadOnceData(true);
    }
    void TearDown() override {
        keepReadOnceData(false);
        clearSysMsgTable();
        clearLayoutTable();
        clearDataTables();
        clearMapInfoTable();
        resetGuideSteps();
        engine::files().setResourceRoot("");
        fs::remove_all(dir_);
    }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir_ / "res" / file, std::ios::trunc) << text;
    }
    static std::string layout(const std::string& name, int withBg) {
        return "{\"" + name + "\": {\"Mutex\": 0, \"ShowMode\": 1, \"StayMmr\": 0, " +
               "\"SpriteCount\": 0, \"WithBg\": " + std::to_string(withBg) + ", \"Sprite\": []}}";
    }
    fs::path dir_;
};

TEST_F(ReadOnceTest, ALayoutPartLoadedAgainTakesWhatTheSameBytesGaveAndRereadsChangedOnes) {
    write("layout/main/a.json", layout("A", 1));
    write("layout/main/b.json", layout("B", 0));
    testsupport::LogCapture log;
    ASSERT_EQ(loadLayoutPart(2), 2);
    // The two files and the part's load (the folder listing is not: the folder is fresh).
    EXPECT_EQ(readOnceCounts().kept, 3u);
    EXPECT_EQ(readOnceCounts().taken, 0u);
    const auto firstLines = log.lines();

    clearLayoutTable();
    ASSERT_EQ(findLayout("A"), nullptr);
    ASSERT_EQ(loadLayoutPart(2), 2);
    EXPECT_EQ(readOnceCounts().taken, 3u);
    EXPECT_EQ(findLayout("A")->WithBg, 1);
    EXPECT_EQ(findLayout("B")->file, (dir_ / "res/layout/main/b.json").lexically_normal().string());
    EXPECT_EQ(log.lines().size(), firstLines.size() * 2);

    // A file whose bytes changed is parsed again, and the part loaded anew; the other file is
    // still taken.
    write("layout/main/a.json", layout("A", 0));
    clearLayoutTable();
    ASSERT_EQ(loadLayoutPart(2), 2);
    EXPECT_EQ(readOnceCounts().kept, 5u);
    EXPECT_EQ(readOnceCounts().taken, 4u);
    EXPECT_EQ(findLayout("A")->WithBg, 0);
}

TEST_F(ReadOnceTest, APartsFolderListingIsTakenAgainOnlyWhileItsFoldersStandAsTheyStood) {
    // The shipped folders were written long before the test runs; the update folder is absent.
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
    const fs::path update = dir_ / "update";
    engine::files().setUpdateFolder(update.string());
    struct Back {
        ~Back() { engine::files().setUpdateFolder({}); }
    } back;
    const int shipped = loadLayoutPart(2);
    ASSERT_GT(shipped, 0);
    const ReadOnceCounts first = readOnceCounts();
    clearLayoutTable();
    ASSERT_EQ(loadLayoutPart(2), shipped);
    EXPECT_EQ(readOnceCounts().taken, first.taken + first.kept) << "every file and the listing";

    // A folder that appears is listed, and while it is fresh it is listed at every load.
    fs::create_directories(update / "res/layout/main");
    std::ofstream(update / "res/layout/main/zz_new.json") << layout("ZZ_New", 1);
    clearLayoutTable();
    EXPECT_EQ(loadLayoutPart(2), shipped + 1);
    EXPECT_NE(findLayout("ZZ_New"), nullptr);
    std::ofstream(update / "res/layout/main/zz_more.json") << layout("ZZ_More", 1);
    clearLayoutTable();
    EXPECT_EQ(loadLayoutPart(2), shipped + 2);
    // Gone again: the shipped files alone.
    fs::remove_all(update);
    clearLayoutTable();
    EXPECT_EQ(loadLayoutPart(2), shipped);
    EXPECT_EQ(findLayout("ZZ_New"), nullptr);
}

TEST_F(ReadOnceTest, APartLoadedAgainOntoTheSameTableTakesTheTableItLeftAndLogsTheSame) {
    write("layout/main/a.json", layout("A", 1));
    write("layout/main/b.json", layout("A", 0));  // replaces a's
    testsupport::LogCapture log;
    ASSERT_EQ(loadLayoutPart(2), 2);
    clearLayoutTable();
    log.clear();
    ASSERT_EQ(loadLayoutPart(2), 2);  // every file a kept one
    const auto lines = log.lines();
    EXPECT_EQ(log.count("replaces the one of"), 1);
    const LayoutTable* left = &UI_Layout_Config();
    clearLayoutTable();
    log.clear();
    ASSERT_EQ(loadLayoutPart(2), 2);
    EXPECT_EQ(&UI_Layout_Config(), left) << "the table it left, taken whole";
    EXPECT_EQ(log.lines(), lines);
    EXPECT_EQ(findLayout("A")->WithBg, 0);

    // A change to the live table leaves the kept one as it was.
    ASSERT_EQ(loadLayoutText(layout("C", 1), "c.json"), 1);
    EXPECT_NE(findLayout("C"), nullptr);
    clearLayoutTable();
    ASSERT_EQ(loadLayoutPart(2), 2);
    EXPECT_EQ(findLayout("C"), nullptr);
    // Onto another table: the files go in one by one, over what it holds.
    clearLayoutTable();
    ASSERT_EQ(loadLayoutText(layout("D", 1), "d.json"), 1);
    ASSERT_EQ(loadLayoutPart(2), 2);
    EXPECT_NE(findLayout("D"), nullptr);
    EXPECT_EQ(findLayout("A")->WithBg, 0);
    // A changed file is read again, onto an empty table as well.
    write("layout/main/b.json", layout("B", 0));
    clearLayoutTable();
    ASSERT_EQ(loadLayoutPart(2), 2);
    EXPECT_EQ(findLayout("A")->WithBg, 1);
    EXPECT_NE(findLayout("B"), nullptr);
    EXPECT_EQ(UI_Layout_Config().size(), 2u);
}

TEST_F(ReadOnceTest, ADataTableLoadedAgainIsTheSameAndOtherFieldsOrBytesAreReadAnew) {
    write("config/t_tbl.json", R"({"1": {"Name": "a", "Lv": 3}, "2": {"Name": "b"}})");
    declareTableFields("t_tbl", {{"Lv", FieldType::Integer}});
    const DataTable first = loadDataTable("t_tbl");
    clearDataTables();
    declareTableFields("t_tbl", {{"Lv", FieldType::Integer}});
    const DataTable& again = loadDataTable("t_tbl");
    EXPECT_EQ(readOnceCounts().taken, 1u);
    ASSERT_EQ(again.rows.size(), 2u);
    EXPECT_EQ(again.row(1)->integer("Lv"), 3);
    EXPECT_EQ(again.row(2)->text("Name"), "b");
    EXPECT_EQ(again.file, first.file);

    // Declared as a text, the number no longer reads: the kept table is not taken for it.
    clearDataTables();
    declareTableFields("t_tbl", {{"Lv", FieldType::Text}});
    EXPECT_THROW(loadDataTable("t_tbl"), engine::ScriptError);
    EXPECT_EQ(findDataTable("t_tbl"), nullptr);

    declareTableFields("t_tbl", {{"Lv", FieldType::Integer}});
    write("config/t_tbl.json", R"({"1": {"Lv": 4}})");
    EXPECT_EQ(loadDataTable("t_tbl").row(1)->integer("Lv"), 4);

    // A kept table whose file (settled: its stamp tells) is now over the limit is refused as a
    // fresh load refuses it.
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
    const DataTable* shipped = &loadDataTable("mydb_xilianopen_tbl");
    clearDataTables();
    const size_t taken = readOnceCounts().taken;
    EXPECT_EQ(&loadDataTable("mydb_xilianopen_tbl"), shipped);
    EXPECT_EQ(readOnceCounts().taken, taken + 1);
    setDataTableByteLimit(1000);
    try {
        loadDataTable("mydb_xilianopen_tbl");
        ADD_FAILURE() << "a file over the limit was taken";
    } catch (const engine::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("over the limit of 1000"), std::string::npos) << e.what();
    }
}

TEST_F(ReadOnceTest, AKeptTableIsSharedAcrossResetsAndWithKeepingOffIsLoadedAgainInPlace) {
    write("config/t_tbl.json", R"({"1": {"Lv": 3}})");
    const DataTable* first = &loadDataTable("t_tbl");
    clearDataTables();
    EXPECT_EQ(&loadDataTable("t_tbl"), first) << "the kept table itself, not a copy";
    EXPECT_EQ(findDataTable("t_tbl"), first);
    // Other bytes: a table of their own; the kept one is left as it was.
    write("config/t_tbl.json", R"({"1": {"Lv": 4}, "2": {}})");
    const DataTable& changed = loadDataTable("t_tbl");
    EXPECT_EQ(changed.rows.size(), 2u);
    EXPECT_EQ(changed.row(1)->integer("Lv"), 4);

    // Off, a table loaded again is changed where it is, so that what points at it sees the
    // new rows; one that did not load leaves it as it was.
    keepReadOnceData(false);
    const DataTable* live = &loadDataTable("t_tbl");
    write("config/t_tbl.json", R"({"1": {"Lv": 5}})");
    EXPECT_EQ(&loadDataTable("t_tbl"), live);
    EXPECT_EQ(live->rows.size(), 1u);
    EXPECT_EQ(live->row(1)->integer("Lv"), 5);
    write("config/t_tbl.json", R"({"1": [})");
    EXPECT_THROW(loadDataTable("t_tbl"), engine::ScriptError);
    EXPECT_EQ(findDataTable("t_tbl"), live);
    EXPECT_EQ(live->row(1)->integer("Lv"), 5);
    EXPECT_EQ(readOnceCounts().kept, 0u);
}

TEST_F(ReadOnceTest, TheSystemMessageTableConvertedAgainLeavesTheSameRowsAndTheSameLog) {
    // From text: a good row, a row with a field of the wrong type, a row without a number.
    const std::string text = R"({"7": {"CONTENT": "a"}, "8": {"CONTENT": 5}, "9x": {}})";
    testsupport::LogCapture log;
    ASSERT_EQ(loadSysMsgText(text, "t.json"), 1);
    const auto firstLines = log.lines();
    EXPECT_EQ(log.count("t.json: row 8: field CONTENT"), 1);
    EXPECT_EQ(log.count("t.json: row 9x: the id"), 1);
    const ReadOnceCounts first = readOnceCounts();

    clearSysMsgTable();
    log.clear();
    ASSERT_EQ(loadSysMsgText(text, "t.json"), 1);
    EXPECT_EQ(readOnceCounts().taken, first.taken + 1);
    EXPECT_EQ(log.lines(), firstLines);
    ASSERT_NE(findSysMsgRow(7), nullptr);
    EXPECT_EQ(findSysMsgRow(7)->CONTENT, "a");
    EXPECT_EQ(findSysMsgRow(8), nullptr);
    // Text that is not rows says so again, and changes nothing.
    log.clear();
    EXPECT_EQ(loadSysMsgText("[1]", "list.json"), -1);
    EXPECT_EQ(loadSysMsgText("[1]", "list.json"), -1);
    EXPECT_EQ(log.count("list.json: not a JSON object"), 2);
    EXPECT_EQ(mydb_Sysmsg_tbl().size(), 1u);
    // Other bytes under the same name are converted anew.
    EXPECT_EQ(loadSysMsgText(R"({"7": {"CONTENT": "b"}})", "t.json"), 1);
    EXPECT_EQ(findSysMsgRow(7)->CONTENT, "b");

    // From the loaded data table: kept under the bytes of the table's file.
    write("config/s_tbl.json", R"({"3": {"CONTENT": "c", "MAX_MSG": 2}})");
    clearSysMsgTable();
    ASSERT_TRUE(loadSysMsgRows(loadDataTable("s_tbl")));
    const size_t taken = readOnceCounts().taken;
    clearSysMsgTable();
    ASSERT_TRUE(loadSysMsgRows(loadDataTable("s_tbl")));
    EXPECT_EQ(readOnceCounts().taken, taken + 2);  // the table and its conversion
    ASSERT_NE(findSysMsgRow(3), nullptr);
    EXPECT_EQ(findSysMsgRow(3)->MAX_MSG, 2);
    // A row changed in the live table leaves the kept rows as they were.
    editSysMsgRow(3)->MAX_MSG = 9;
    EXPECT_EQ(findSysMsgRow(3)->MAX_MSG, 9);
    clearSysMsgTable();
    ASSERT_TRUE(loadSysMsgRows(loadDataTable("s_tbl")));
    EXPECT_EQ(findSysMsgRow(3)->MAX_MSG, 2);
    // Taken into a table that holds rows already, the kept rows join them.
    ASSERT_EQ(loadSysMsgText(R"({"7": {"CONTENT": "b"}})", "t.json"), 1);
    EXPECT_EQ(findSysMsgRow(7)->CONTENT, "b");
    EXPECT_EQ(findSysMsgRow(3)->MAX_MSG, 2);
    clearSysMsgTable();
    ASSERT_EQ(loadSysMsgText(R"({"7": {"CONTENT": "b"}})", "t.json"), 1);
    EXPECT_EQ(findSysMsgRow(3), nullptr);
    EXPECT_EQ(mydb_Sysmsg_tbl().size(), 1u);
}

TEST_F(ReadOnceTest, AStampTellsAFileThatDidNotChangeAndAFreshFileHasNone) {
    // The system's shell was installed long before the test runs; a file just written was not.
    const std::string settled = fs::canonical("/bin/sh").string();
    const auto stamp = readonce::fileStamp(settled);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->size, fs::file_size(settled));
    EXPECT_EQ(readonce::fileStamp(settled), stamp);
    write("config/fresh.json", "{}");
    EXPECT_FALSE(readonce::fileStamp((dir_ / "res/config/fresh.json").string()).has_value());
    EXPECT_FALSE(readonce::fileStamp((dir_ / "res/config").string()).has_value()) << "a folder";
    EXPECT_FALSE(readonce::fileStamp((dir_ / "none.json").string()).has_value());

    // A call over a file takes what was built while the file has the stamp it was built
    // under; a file with no stamp (written just now) is told by its bytes.
    static constexpr readonce::Kind kind{"test file sizes", 2};
    int builds = 0;
    auto size = [&](const std::string& file) {
        return *readonce::once<size_t>(kind, readonce::Inputs(file).file(file),
                                       [&](const readonce::FileBytes& bytes) {
                                           ++builds;
                                           return std::make_shared<const size_t>(
                                               bytes[0] ? bytes[0]->size() : 0);
                                       });
    };
    EXPECT_EQ(size(settled), stamp->size);
    EXPECT_EQ(size(settled), stamp->size);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(readOnceCounts().taken, 1u);
    const std::string fresh = (dir_ / "res/config/fresh.json").string();
    EXPECT_EQ(size(fresh), 2u);
    EXPECT_EQ(size(fresh), 2u);
    EXPECT_EQ(builds, 2);
    write("config/fresh.json", "[1]");
    EXPECT_EQ(size(fresh), 3u) << "other bytes: built again";
    EXPECT_EQ(builds, 3);
    // Two of the kind at most: the one handed out longest ago goes.
    const std::string third = (dir_ / "res/config/third.json").string();
    write("config/third.json", "{}");
    size(settled);
    EXPECT_EQ(size(third), 2u);
    EXPECT_EQ(builds, 4);
    size(settled);
    EXPECT_EQ(builds, 4);
    size(fresh);
    EXPECT_EQ(builds, 5) << "the third pushed it out";
    keepReadOnceData(false);
    keepReadOnceData(true);
    size(fresh);
    EXPECT_EQ(builds, 6) << "forgotten when keeping was turned off";
}

TEST_F(ReadOnceTest, MapRowsAndGuideStepsReadAgainAreTheSameAndWhatDoesNotReadSaysSoAgain) {
    const std::string maps = R"({"5": {"MapName": "a", "MapType": 2}, "6": {"MapName": "b"}})";
    ASSERT_EQ(loadMapInfoText(maps, "maps.json"), 2);
    clearMapInfoTable();
    ASSERT_EQ(loadMapInfoText(maps, "maps.json"), 2);
    EXPECT_EQ(readOnceCounts().taken, 1u);
    ASSERT_NE(findMapInfo(5), nullptr);
    EXPECT_EQ(findMapInfo(5)->MapType, 2);
    EXPECT_EQ(findMapInfo(6)->MapName, "b");
    // A row that does not read is logged at every load, and the others still load.
    const std::string bad = R"({"7": {"MapName": 3}, "8": {"MapName": "c"}})";
    for (int load = 0; load < 2; ++load) {
        testsupport::LogCapture log;
        EXPECT_EQ(loadMapInfoText(bad, "bad.json"), 1);
        EXPECT_EQ(log.count("bad.json: row \"7\": MapName does not read"), 1);
        EXPECT_EQ(findMapInfo(8)->MapName, "c");
    }

    const std::string steps = R"({"1": {"maxcount": 2, "1": {"PagesName": "p", "Tags": 4}}})";
    loadNoobsHelpText(steps, "help.json");
    resetGuideSteps();
    EXPECT_EQ(guideStep(1, 1), nullptr);
    const size_t taken = readOnceCounts().taken;
    loadNoobsHelpText(steps, "help.json");
    EXPECT_EQ(readOnceCounts().taken, taken + 1);
    ASSERT_NE(guideStep(1, 1), nullptr);
    EXPECT_EQ(guideStep(1, 1)->Tags, 4);
    EXPECT_EQ(guideChapter(1)->maxcount, 2);
    // Refused at every load, leaving the table as it was.
    for (int load = 0; load < 2; ++load) {
        EXPECT_THROW(loadNoobsHelpText(R"({"1": {}})", "help.json"), engine::ScriptError);
        EXPECT_EQ(guideStep(1, 1)->Tags, 4);
    }
}

// The lines a kept result logs again are logged as the place that first logged them, so they
// fold with that place's lines: eight lines built, eight logged again in the same second, and
// the place writes ten, then one count. Observers see all sixteen.
TEST_F(ReadOnceTest, ALineLoggedAgainFoldsWithThePlaceThatFirstLoggedIt) {
    static const readonce::Kind kKind{"fold test", 2};
    engine::VirtualClock clock;
    engine::setClock(&clock);
    testsupport::LogCapture log;
    const std::string bytes = "rows";
    auto load = [&] {
        return readonce::once<int>(kKind, readonce::Inputs("rows").text(bytes), [] {
            for (int i = 0; i < 8; ++i) engine::logWarn("rows", "row ", i, " does not read");
            return std::make_shared<const int>(1);
        });
    };
    const uint64_t before = engine::logLinesWritten();
    const std::shared_ptr<const int> built = load();
    EXPECT_EQ(engine::logLinesWritten() - before, 8u);
    EXPECT_EQ(load(), built) << "kept";
    EXPECT_EQ(engine::logLinesWritten() - before, 10u);
    engine::flushLog();
    EXPECT_EQ(engine::logLinesWritten() - before, 11u);
    EXPECT_EQ(log.count("rows: row 7 does not read"), 2);
    engine::setClock(nullptr);
}

TEST_F(ReadOnceTest, WithKeepingOffNothingIsKeptAndTurningItOffForgetsWhatWas) {
    write("layout/main/a.json", layout("A", 1));
    ASSERT_EQ(loadLayoutPart(2), 1);
    keepReadOnceData(false);
    keepReadOnceData(true);
    clearLayoutTable();
    ASSERT_EQ(loadLayoutPart(2), 1);
    EXPECT_EQ(readOnceCounts().taken, 0u);

    keepReadOnceData(false);
    clearLayoutTable();
    ASSERT_EQ(loadLayoutPart(2), 1);
    EXPECT_EQ(readOnceCounts().kept, 0u);
    EXPECT_EQ(readOnceCounts().taken, 0u);
}

}  // namespace
