// What the client reads once and never changes, kept across resets while keeping is on: a
// second load of the same bytes takes what the first parsed and leaves the same table; other
// bytes, or a table declared with other fields, are parsed anew; with keeping off nothing is
// kept.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ReadOnce.h"
#include "engine/core/Error.h"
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
        clearLayoutTable();
        clearDataTables();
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
    EXPECT_EQ(readOnceCounts().kept, 2u);
    EXPECT_EQ(readOnceCounts().taken, 0u);
    const auto firstLines = log.lines();

    clearLayoutTable();
    ASSERT_EQ(findLayout("A"), nullptr);
    ASSERT_EQ(loadLayoutPart(2), 2);
    EXPECT_EQ(readOnceCounts().taken, 2u);
    EXPECT_EQ(findLayout("A")->WithBg, 1);
    EXPECT_EQ(findLayout("B")->file, (dir_ / "res/layout/main/b.json").lexically_normal().string());
    EXPECT_EQ(log.lines().size(), firstLines.size() * 2);

    // A file whose bytes changed is parsed again; the other is still taken.
    write("layout/main/a.json", layout("A", 0));
    clearLayoutTable();
    ASSERT_EQ(loadLayoutPart(2), 2);
    EXPECT_EQ(readOnceCounts().kept, 3u);
    EXPECT_EQ(readOnceCounts().taken, 3u);
    EXPECT_EQ(findLayout("A")->WithBg, 0);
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
