// The layout table: the shipped files, the record form, and what a malformed file or record
// leaves in the table.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "client/frame/Layout.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

// Names are appended directly, so the closing slash is needed. The absolute base keeps the tests
// independent of the working directory.
const std::string kFixtures = std::string(CLIENT_SOURCE_DIR) + "/tests/client/fixtures/";

// The layout table, the screen builder and the two file roots outlive a single test, so the
// fixture clears them on both sides: before, so a test starts from an empty table whatever ran
// earlier, and after, so nothing leaks into the next suite.
class LayoutTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearLayoutTable();
        resetScreenBuilder();
    }
    void TearDown() override {
        clearLayoutTable();
        resetScreenBuilder();
        // Two tests below point these at temporary folders which they delete at the end, so a root
        // left set would send later loads to a path that is gone.
        engine::files().setResourceRoot("");
        engine::files().setUpdateFolder("");
    }
    testsupport::LogCapture log;
};

TEST_F(LayoutTableTest, FixturesKeepTheRecordForm) {
    // The return value is the number of layouts read. Both files are loaded before any pointer
    // into the table is taken, so the checks below do not rely on entries staying in place while
    // the table grows.
    ASSERT_EQ(loadLayoutFile(kFixtures + "title_story.json"), 1);
    ASSERT_EQ(loadLayoutFile(kFixtures + "login.json"), 1);

    const UI_Layout_Entry* story = findLayout("岚渊纪");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Mutex, 0);
    EXPECT_EQ(story->ShowMode, 1);
    EXPECT_EQ(story->StayMmr, 0);
    EXPECT_EQ(story->WithBg, 0);
    // SpriteCount is the number the file states, Sprite.size() the records actually read. The two
    // can differ, so both are checked, and the second assertion also guards the indexing below.
    ASSERT_EQ(story->SpriteCount, 3);
    ASSERT_EQ(story->Sprite.size(), 3u);
    const UI_Layout_Sprite& root = story->Sprite[0];
    EXPECT_EQ(root.Type, 0);
    EXPECT_EQ(root.Tag, 1);
    EXPECT_EQ(root.SingleID, 1);
    EXPECT_EQ(root.Parent, 0);
    const UI_Layout_Sprite& label = story->Sprite[2];
    EXPECT_EQ(label.Type, 6);
    // In this record the three image fields carry number texts instead of paths, so they have to
    // stay strings, joined here as 255,173,0.
    EXPECT_EQ(label.ImgPathA + "," + label.ImgPathB + "," + label.ImgPathC, "255,173,0");
    EXPECT_EQ(label.Height, 25);
    EXPECT_EQ(label.Width, 841);
    EXPECT_EQ(label.posX, 69);
    EXPECT_EQ(label.posY, 374);
    // Visible is the text "True", not a JSON boolean. A bare true makes a record unreadable, as a
    // later test shows.
    EXPECT_EQ(label.Visible, "True");

    const UI_Layout_Entry* login = findLayout("登入");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->SpriteCount, 25);
    const UI_Layout_Sprite& background = login->Sprite[1];
    EXPECT_EQ(background.Type, 1);
    EXPECT_EQ(background.Width, 1136);
    EXPECT_EQ(background.Height, 640);
    // Positions may be negative: -88 is (960 - 1136) / 2, the offset that centres a width of 1136
    // over one of 960.
    EXPECT_EQ(background.posX, -88);
    EXPECT_EQ(background.LayoutMode, 5);
    for (const UI_Layout_Sprite& r : login->Sprite) EXPECT_TRUE(r.readable) << r.Name;
    EXPECT_EQ(log.count("layout:"), 0);
}

TEST_F(LayoutTableTest, PartOneShipsTheEarlyLayouts) {
    // The root comes first because requiring the module reads the layout files below it, and the
    // module has to be defined before it can be required.
    engine::files().setResourceRoot(std::string(CLIENT_SOURCE_DIR) + "/res");
    defineLayoutModules();
    ASSERT_TRUE(require("res/UI_Layout_Config"));
    for (const char* name : {"岚渊纪", "登入", "通用提示", "abc"}) {
        ASSERT_NE(findLayout(name), nullptr) << name;
        EXPECT_NE(LoadUI(name), nullptr) << name;
    }
    // The top layer lets touches through to the screens below.
    EXPECT_NE(findLayout("abc")->Sprite[0].Enable, "True");
    // The one-button notice dims what is behind it and has the two widgets its dialog binds.
    engine::Ref<engine::Layout> notice = LoadUI("通用提示");
    EXPECT_NE(FindWidByTag(notice.get(), 99999), nullptr);
    EXPECT_NE(FindWidByTag(notice.get(), 23470), nullptr);
    EXPECT_NE(FindWidByTag(notice.get(), 47977), nullptr);
    // A line that holds "layout: part 1:" also holds "layout:", so equal counts mean that the
    // part's own line is the only kind logged.
    EXPECT_EQ(log.count("layout:"), log.count("layout: part 1:"));  // no complaint
    // TearDown does not touch the registry, so the modules defined here are dropped by the test
    // itself.
    resetRegistry();
}

TEST_F(LayoutTableTest, AnUpdatedFileReplacesTheShippedOneOfTheSameName) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder; the
    // removal that follows clears what an earlier run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("layout-update-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "layout/startup");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the loader reads it.
    std::ofstream(dir / "layout/startup/top_layer.json")
        << R"({"abc": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 0,
                       "WithBg": 1, "Sprite": []}})";
    engine::files().setResourceRoot(std::string(CLIENT_SOURCE_DIR) + "/res");
    const int shipped = loadLayoutPart(1);
    EXPECT_EQ(findLayout("abc")->WithBg, 0);
    // Without this the second load would meet the names of the first one, and the check for
    // replacement reports could no longer tell the two cases apart.
    clearLayoutTable();
    engine::files().setUpdateFolder(dir.string());
    // The updated file takes the place of the shipped one, which is not read.
    EXPECT_EQ(loadLayoutPart(1), shipped);
    // Reading both files would define "abc" twice and log a replacement. None is logged, so the
    // choice is made between files, before their layouts reach the table.
    EXPECT_EQ(log.count("replaces the one of"), 0);
    EXPECT_EQ(findLayout("abc")->WithBg, 1);
    // The update folder holds one file only; the other shipped files of the part still load beside
    // it.
    EXPECT_NE(findLayout("登入"), nullptr);
    fs::remove_all(dir);
}

// One record with a field given as `value`; the layout's second record hangs under it.
std::string layoutWithField(const std::string& field, const std::string& value) {
    std::string base = R"({"Type": 1, "Name": "NewImg1", "Tag": 200, "SingleID": 2, "Parent": 1,
        "Visible": "True", "Enable": "True", "ImgPathA": "a.png", "ImgPathB": "", "ImgPathC": "",
        "LayoutMode": 0, "ListViewMode": 0, "Text": " ", "Width": 10, "Height": 10,
        "Zorder": 0, "posX": 0, "posY": 0})";
    if (!field.empty()) {
        // The old value runs from behind the key to the next comma or brace. For Tag and "200" in
        // quotes, the 200 in the base text becomes the quoted form. This works because no value in
        // the base holds a comma or brace, and the field must be one that the base spells out.
        const std::string key = "\"" + field + "\": ";
        size_t at = base.find(key) + key.size();
        size_t end = base.find_first_of(",}", at);
        base.replace(at, end - at, value);
    }
    // Record 3 names Parent 2, the SingleID of the record under test, so it shows what happens to
    // a child when its parent cannot be built.
    return R"({"L": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 3, "WithBg": 0,
        "Sprite": [{"Type": 0, "Name": "Plan_Main", "Tag": 1, "SingleID": 1, "Parent": 0,
        "Visible": "True", "Enable": "True", "ImgPathA": "", "ImgPathB": "", "ImgPathC": "",
        "LayoutMode": 0, "ListViewMode": 0, "Text": " ", "Width": 960, "Height": 640,
        "Zorder": 0, "posX": 0, "posY": 0}, )" +
           base + R"(, {"Type": 1, "Name": "NewImg2", "Tag": 300, "SingleID": 3, "Parent": 2,
        "Visible": "True", "Enable": "True", "ImgPathA": "b.png", "ImgPathB": "", "ImgPathC": "",
        "LayoutMode": 0, "ListViewMode": 0, "Text": " ", "Width": 10, "Height": 10,
        "Zorder": 0, "posX": 0, "posY": 0}]}})";
}

TEST_F(LayoutTableTest, AnUnreadableRecordIsReportedAndBuildsNothingButItsChildren) {
    // Each value has the wrong kind for its field: quoted numbers, a bare true for a text, a
    // fraction, a null. 4294967296 is 2 to the power 32; cut to 32 bits it would become 0, the
    // Parent of the root record, so it has to be refused and not wrapped.
    struct Case {
        const char* field;
        const char* value;
    } cases[] = {
        {"Tag", "\"200\""}, {"Width", "\"10\""}, {"Visible", "true"},      {"Zorder", "1.5"},
        {"Type", "null"},   {"ImgPathA", "7"},   {"Parent", "4294967296"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Every case loads a layout named "L" again, so the table, the builder and the log start
        // fresh, and the count of one report belongs to this case alone.
        clearLayoutTable();
        resetScreenBuilder();
        log.clear();
        // One bad record does not cost the layout: it is still counted and kept, with only that
        // record marked unreadable.
        ASSERT_EQ(loadLayoutText(layoutWithField(c.field, c.value), "bad.json"), 1);
        EXPECT_EQ(log.count(std::string("bad.json: layout \"L\" record 2: field ") + c.field), 1);
        EXPECT_FALSE(findLayout("L")->Sprite[1].readable);
        engine::Ref<engine::Layout> root = LoadUI("L");
        ASSERT_NE(root, nullptr);
        // 200 is the tag of record 2. Most cases leave that tag intact, so finding nothing means
        // the whole record was skipped, not just the bad field.
        EXPECT_EQ(FindWidByTagEx(root.get(), 200), nullptr);
        // The child still reaches the tree, under the nearest built ancestor.
        ASSERT_NE(root->getChildByTag(300), nullptr);
    }
    clearLayoutTable();
    log.clear();
    // The unchanged base gives no report, which proves that the reports above come from the
    // replaced field.
    loadLayoutText(layoutWithField("", ""), "good.json");
    EXPECT_TRUE(findLayout("L")->Sprite[1].readable);
    EXPECT_EQ(log.count("layout:"), 0);
}

TEST_F(LayoutTableTest, EdgeFormsOfGoodTextsReadAsTheJsonRulesSay) {
    // Each case changes the second record; the layout then reads without a report.
    struct Case {
        const char* field;
        const char* value;
        const char* name;  // what the record's Name reads
        // A double, because 12345678901234567890 is beyond a signed 64-bit integer. The expected
        // literal is rounded in the same way, so the exact comparison holds.
        double width;
    } cases[] = {
        {"Name", R"("A\u00e9\ud83d\ude00")", "A\u00e9\U0001F600", 10},
        {"Width", "1.0e1", "NewImg1", 10},
        {"Width", "-0.0", "NewImg1", 0},
        {"Width", "12345678901234567890", "NewImg1", 12345678901234567890.0},
        // A field given twice counts with its last value; an unknown field is skipped.
        {"Name", R"("first", "Name": "second", "Extra": [1, {"x": null}])", "second", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        clearLayoutTable();
        log.clear();
        // In the last case the value brings further fields with it: the replaced text ends the
        // first Name, then adds a second Name and an Extra.
        ASSERT_EQ(loadLayoutText(layoutWithField(c.field, c.value), "good.json"), 1);
        EXPECT_EQ(log.count("layout:"), 0);
        const UI_Layout_Sprite& s = findLayout("L")->Sprite[1];
        EXPECT_TRUE(s.readable);
        EXPECT_EQ(s.Name, c.name);
        EXPECT_EQ(s.Width, c.width);
    }
    // A layout named twice in a file: the last one; a byte-order mark before the text.
    clearLayoutTable();
    const std::string twice = R"({"L": {"Mutex": 1, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 0,
        "WithBg": 0, "Sprite": []}, "L": {"Mutex": 2, "ShowMode": 1, "StayMmr": 0,
        "SpriteCount": 0, "WithBg": 0, "Sprite": []}})";
    // The result counts distinct names, so two objects named "L" in one file give 1.
    EXPECT_EQ(loadLayoutText(twice, "twice.json"), 1);
    EXPECT_EQ(findLayout("L")->Mutex, 2);
    clearLayoutTable();
    // The mark stands in a literal of its own, since a hex escape would swallow any hex digits
    // that follow it.
    EXPECT_EQ(loadLayoutText("\xEF\xBB\xBF" + layoutWithField("", ""), "bom.json"), 1);
    EXPECT_EQ(findLayout("L")->Sprite.size(), 3u);
    // The log was last cleared in the final round of the loop, so this also covers the doubled
    // name: within one file it is not reported, unlike a name repeated across files.
    EXPECT_EQ(log.count("layout:"), 0);
}

TEST_F(LayoutTableTest, MalformedFilesAndEntriesAreReportedWithTheirPlace) {
    struct Case {
        const char* text;
        int layouts;
        const char* line;
    } cases[] = {
        {"{\"L\": {", 0, "t.json: not valid JSON"},
        {"[1, 2]", 0, "t.json: not an object of layouts"},
        {R"({"L": 5})", 0, "t.json: layout \"L\": is not an object"},
        {R"({"L": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 1, "WithBg": 0}})", 1,
         "t.json: layout \"L\": field Sprite is missing"},
        {R"({"L": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 4, "WithBg": 0,
                   "Sprite": [7]}})",
         1, "t.json: layout \"L\": SpriteCount 4 but only 1 records"},
        {R"({"L": {"Mutex": "0", "ShowMode": 1, "StayMmr": 0, "SpriteCount": 0, "WithBg": 0,
                   "Sprite": []}})",
         1, "t.json: layout \"L\": field Mutex is not a whole number"},
        {R"({"L": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 1, "WithBg": 0,
                   "Sprite": ["x"]}})",
         1, "t.json: layout \"L\" record 1: is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clearLayoutTable();
        log.clear();
        // Text that is no object of layouts, or a layout that is no object, keeps nothing. A
        // layout with a bad or missing field of its own is reported but stays in the table under
        // its name.
        EXPECT_EQ(loadLayoutText(c.text, "t.json"), c.layouts);
        EXPECT_EQ(log.count(c.line), 1);
        // Whatever was kept builds without a root record: nothing.
        if (c.layouts) {
            EXPECT_EQ(LoadUI("L"), nullptr);
        }
    }
    EXPECT_EQ(loadLayoutFile("no/such/file.json"), 0);
    EXPECT_EQ(log.count("no/such/file.json: layout file missing"), 1);
}

// A part of many files is read on several threads: what it logs and keeps is still in the
// order of its files, as if they were read one by one.
TEST_F(LayoutTableTest, APartOfManyFilesLogsAndKeepsInFileOrder) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("layout-part-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "layout/startup");
    // Mutex serves as a marker here: it tells which file's layout ended up in the table.
    auto layout = [](const std::string& name, int mutex) {
        return "{\"" + name + "\": {\"Mutex\": " + std::to_string(mutex) +
               R"(, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 0, "WithBg": 0, "Sprite": []}})";
    };
    const std::vector<std::pair<std::string, std::string>> files = {
        {"1.json", layout("A", 1)},
        {"2.json", "{\"L\": {"},
        {"3.json", layoutWithField("Tag", "\"200\"")},
        {"4.json", layout("A", 2)},
        {"5.json", layout("C", 5)},
        {"6.json", layout("A", 3)},
    };
    for (const auto& [name, text] : files) std::ofstream(dir / "layout/startup" / name) << text;
    engine::files().setResourceRoot(dir.string());
    // Five of the six files give one layout each. "A" counts three times, although the table ends
    // with just A, L and C.
    EXPECT_EQ(loadLayoutPart(1), 5);
    // 6.json is the last file to hold "A", so its 3 must win whichever thread finishes first.
    EXPECT_EQ(findLayout("A")->Mutex, 3);
    EXPECT_FALSE(findLayout("L")->Sprite[1].readable);
    const fs::path folder = dir / "layout/startup";
    std::vector<std::string> reports;
    for (const std::string& line : log.lines()) {
        if (line.find("part 1:") == std::string::npos) reports.push_back(line);
    }
    // Joining an empty name adds the closing separator, so a file name can follow directly, as in
    // the logged paths.
    const std::string at = (folder / "").string();
    // The whole list is compared, so order counts as well as wording. 6.json names 4.json and not
    // 1.json, because a report names the file whose layout is in the table at that moment.
    EXPECT_EQ(reports,
              (std::vector<std::string>{
                  "layout: " + at + "2.json: not valid JSON; no layout read from it",
                  "layout: " + at +
                      "3.json: layout \"L\" record 2: field Tag is not a whole number (\"200\")",
                  "layout: " + at + "3.json: layout \"L\" record 2: builds nothing",
                  "layout: " + at + "4.json: layout \"A\" replaces the one of " + at + "1.json",
                  "layout: " + at + "6.json: layout \"A\" replaces the one of " + at + "4.json",
              }));
    fs::remove_all(dir);
}

}  // namespace
