// The data tables: reading rows into typed fields, refusing a malformed file whole with the
// file, the row and the field named, an update folder's copy before the shipped one, and every
// table and data module of the start-up shipped and loadable.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Error.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

// Runs the table reader and loader in a scratch folder with a shipped and an update tree, each
// holding one JSON file per table under res/config. readDataTable turns a text into rows;
// loadDataTable adds the file search and keeps the result for findDataTable; require goes through
// a module, which may build records of its own. A refused text raises engine::ScriptError, whose
// message the tests search for file, row and field. Tables, registry and file roots outlast a
// test, so teardown resets them, and modules must be defined before require is used.
class DataTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearDataTables();
        // The process id and the test's name keep runs that go on at the same time from deleting
        // each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("tables-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was aborted may have left a folder of the same name, whose tables would be
        // found by the loader.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "shipped" / "res" / "config");
        std::filesystem::create_directories(dir_ / "update" / "res" / "config");
        engine::files().setResourceRoot((dir_ / "shipped").string());
        // With no update folder only the shipped tree is searched; a test that wants the other one
        // sets it after writing its files.
        engine::files().setUpdateFolder({});
    }
    void TearDown() override {
        clearDataTables();
        resetRegistry();
        // The file layer lets go of the folders before they are deleted.
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        std::filesystem::remove_all(dir_);
    }
    // Replaces the table's file if there is one, so a test can break or mend a table in place. The
    // first argument must be "shipped" or "update", since the stream creates no folders. The
    // returned path is the one that error messages are expected to name.
    std::filesystem::path write(const std::string& where, const std::string& table,
                                const std::string& text) {
        auto path = dir_ / where / "res" / "config" / (table + ".json");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the caller loads it.
        std::ofstream(path) << text;
        return path;
    }
    // The message of the error that reading the text raises, or "" when it reads.
    static std::string readError(const std::string& table, const std::string& text) {
        try {
            // The name t.json is only a label for the message; no file is opened. An exception of
            // another type is not caught and fails the test.
            readDataTable(table, text, "t.json");
        } catch (const engine::ScriptError& e) {
            return e.what();
        }
        return {};
    }

    std::filesystem::path dir_;
};

TEST_F(DataTableTest, RowsReadIntoTypedFields) {
    const DataTable t = readDataTable("mydb_chongwu_tbl", R"({
        "1001": {"StepLevel": 1, "Name": "灵狐", "Scale": 1.5, "Rare": true, "Big": 9007199254740993},
        "-2": {"StepLevel": 2.0, "Huge": 1e30, "Low": -1.5e19}
    })",
                                      "pets.json");
    EXPECT_EQ(t.name, "mydb_chongwu_tbl");
    EXPECT_EQ(t.file, "pets.json");
    ASSERT_EQ(t.rows.size(), 2u);
    const DataRow* fox = t.row(1001);
    ASSERT_TRUE(fox);
    EXPECT_EQ(fox->integer("StepLevel"), 1);
    EXPECT_EQ(fox->text("Name"), "灵狐");
    EXPECT_EQ(fox->number("Scale"), 1.5);
    // The fraction is cut off, 1.5 to 1. That is for a field not declared whole; a declared one
    // with a fraction refuses the table, as the Level of 0.5 further down does.
    EXPECT_EQ(fox->integer("Scale"), 1);
    EXPECT_TRUE(fox->flag("Rare"));
    // This is 2 to the 53rd plus 1, which a double cannot hold, so the exact result shows that the
    // number did not pass through one.
    EXPECT_EQ(fox->integer("Big"), 9007199254740993);
    // A field of another kind, or an absent one, reads its fallback.
    EXPECT_EQ(fox->integer("Name", -1), -1);
    EXPECT_EQ(fox->text("StepLevel", "x"), "x");
    EXPECT_FALSE(fox->flag("Missing"));
    // StepLevel is declared whole in this table, yet 2.0 is taken, because its value has no
    // fraction.
    EXPECT_EQ(t.row(-2)->integer("StepLevel"), 2);
    // A number past the 64-bit range reads the fallback, not a wrapped value.
    EXPECT_EQ(t.row(-2)->integer("Huge", -1), -1);
    EXPECT_EQ(t.row(-2)->integer("Low", 7), 7);
    // Only the whole-number reading is refused; the same field still reads as a double.
    EXPECT_EQ(t.row(-2)->number("Huge"), 1e30);
    EXPECT_FALSE(t.row(7));
    EXPECT_TRUE(readDataTable("loadingTips", "{}", "e.json").rows.empty());
}

TEST_F(DataTableTest, EdgeFormsOfGoodTextsReadAsTheJsonRulesSay) {
    // A row given twice counts with its last form, and so does a field given twice (an
    // undeclared one: a declared field keeps its type).
    const DataTable t = readDataTable("mydb_chongwu_tbl",
                                      "\xEF\xBB\xBF"
                                      R"({
        "1": {"StepLevel": 1, "Label": "a"},
        "2": {"Text": "x\u0000y\u00e9", "E": 1e2, "U": 18446744073709551615, "Z": -0,
              "Big": 123456789012345678901234567890, "Label": "b", "Label": 7},
        "1": {"StepLevel": 3}
    })",
                                      "edge.json");
    // Three rows were written for two ids, behind a byte order mark that must not spoil the parse.
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.row(1)->integer("StepLevel"), 3);
    // The later row replaces the earlier one outright. The fields are not merged, so the Label of
    // the first form is gone.
    EXPECT_FALSE(t.row(1)->has("Label"));
    const DataRow& r = *t.row(2);
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // x, zero, y and the two UTF-8 bytes of the last letter make 5.
    EXPECT_EQ(r.text("Text"), std::string("x\0y\u00e9", 5));
    EXPECT_EQ(r.integer("E"), 100);
    EXPECT_EQ(r.integer("U", -1), -1);  // past the 64-bit range: a number only
    EXPECT_EQ(r.number("U"), 18446744073709551615.0);
    // The fallback is 5, so a 0 shows that -0 was read and did not fall back.
    EXPECT_EQ(r.integer("Z", 5), 0);
    EXPECT_EQ(r.number("Big"), 123456789012345678901234567890.0);
    // The last form decides the kind as well as the value: Label was a text first and is now a
    // number.
    EXPECT_EQ(r.integer("Label", -1), 7);
    // Label counts once, beside Text, E, U, Z and Big.
    EXPECT_EQ(r.allFields().size(), 6u);
}

TEST_F(DataTableTest, AMalformedTableIsRefusedWholeNamingFileRowAndField) {
    struct Case {
        const char* table;
        const char* text;
        const char* error;
    };
    // The ids "1" and "01" are different JSON keys but the same number, which is refused. The same
    // key written twice is no error and counts with its last form, as the test above shows.
    const Case cases[] = {
        {"x", "{\"1\": {", "t.json: not valid JSON"},
        // A number past what a double holds is a reading error of its own kind.
        {"x", R"({"1": {"a": 1e400}})", "t.json: not valid JSON (number overflow"},
        {"x", "[1, 2]", "t.json: not an object of rows but a list"},
        {"x", R"({"1a": {}})", "t.json: row \"1a\": the id is not a whole number"},
        {"x", R"({"99999999999999999999": {}})", "row \"99999999999999999999\": the id"},
        {"x", R"({"3": 5})", "t.json: row \"3\": not an object of fields but a whole number"},
        {"x", R"({"1": {}, "01": {}})", "row \"1\": a second row with the id 1"},
        {"x", R"({"4": {"Items": [1, 2]}})", "row \"4\": field \"Items\": must be a number"},
        {"x", R"({"4": {"Owner": null}})", "field \"Owner\": must be a number, a text or a flag"},
        {"mydb_chongwu_tbl", R"({"5": {"StepLevel": "1"}})",
         "t.json: row \"5\": field \"StepLevel\": must be a whole number, found a text"},
        {"mydb_ZFaConfig", R"({"6": {"Level": 0.5}})",
         "row \"6\": field \"Level\": must be a whole number, found a fraction"},
        {"mydb_ZFaConfig", R"({"6": {"Level": 1e300}})",
         "field \"Level\": must be a whole number, found 1e+300, out of the 64-bit range"},
        {"mydb_ZFaConfig", R"({"6": {"Level": 99999999999999999999}})",
         "field \"Level\": must be a whole number, found 1e+20, out of the 64-bit range"},
        {"mydb_ZFaConfig", R"({"6": {"Level": 9223372036854775808}})",
         "must be a whole number, found 9223372036854775808, out of the 64-bit range"},
        {"mydb_item_base_tbl", R"({"7": {"szName": 7}})",
         "row \"7\": field \"szName\": must be a text, found a whole number"},
        {"mydb_item_base_tbl", R"({"7": {"IconID": "11001"}})",
         "row \"7\": field \"IconID\": must be a whole number, found a text"},
        {"mydb_Sysmsg_tbl", R"({"8": {"ENUM_TIPS_TYPE": "5"}})",
         "row \"8\": field \"ENUM_TIPS_TYPE\": must be a whole number, found a text"},
        {"mydb_Sysmsg_tbl", R"({"8": {"Enabled": "False"}})",
         "row \"8\": field \"Enabled\": must be a flag, found a text"},
        {"mydb_PlayerName_tbl", R"({"9": {"Mark": true}})",
         "row \"9\": field \"Mark\": must be a whole number, found a flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string error = readError(c.table, c.text);
        // The expected text is only a part of the message, so the wording that the JSON parser
        // adds after it is left open.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // Fields can be declared for a table at run time. A flag then refuses the number 1, while a
    // Number field takes the whole number 3 as well as fractions.
    declareTableFields("mydb_new_tbl", {{"Open", FieldType::Flag}, {"Rate", FieldType::Number}});
    EXPECT_NE(readError("mydb_new_tbl", R"({"1": {"Open": 1}})").find("must be a flag"),
              std::string::npos);
    EXPECT_EQ(readError("mydb_new_tbl", R"({"1": {"Open": false, "Rate": 3}})"), "");
}

TEST_F(DataTableTest, AFileIsFoundInTheUpdateFolderFirstAndAFailedLoadKeepsWhatWasThere) {
    write("shipped", "mydb_quanfu", R"({"1": {"Name": "shipped"}})");
    EXPECT_EQ(loadDataTable("mydb_quanfu").row(1)->text("Name"), "shipped");

    const auto update = write("update", "mydb_quanfu", R"({"1": {"Name": "updated"}})");
    // Until this call the update tree is not searched. The next load then replaces the stored
    // table with the update's copy.
    engine::files().setUpdateFolder((dir_ / "update").string());
    const DataTable& t = loadDataTable("mydb_quanfu");
    EXPECT_EQ(t.row(1)->text("Name"), "updated");
    EXPECT_EQ(std::filesystem::path(t.file), update);

    // Row 1 is good and row 2 is not. Were rows taken one at a time, the stored name would become
    // "broken". The loader must not turn to the shipped copy either: the error names the update
    // file, and the table kept is the one from the last good load.
    write("update", "mydb_quanfu", R"({"1": {"Name": "broken"}, "2": 3})");
    try {
        loadDataTable("mydb_quanfu");
        ADD_FAILURE() << "a broken update loaded";
    } catch (const engine::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(update.string() + ": row \"2\""), std::string::npos)
            << e.what();
    }
    ASSERT_TRUE(findDataTable("mydb_quanfu"));
    EXPECT_EQ(findDataTable("mydb_quanfu")->row(1)->text("Name"), "updated");

    try {
        loadDataTable("mydb_nothing_tbl");
        ADD_FAILURE() << "a missing table loaded";
    } catch (const engine::ScriptError& e) {
        // No file was found in either folder, so the message carries the relative path, not a full
        // one.
        EXPECT_EQ(std::string(e.what()), "res/config/mydb_nothing_tbl.json: missing");
    }
    // A failed first load must not leave an empty table behind under the name.
    EXPECT_FALSE(findDataTable("mydb_nothing_tbl"));
}

TEST_F(DataTableTest, AnOversizedFileIsRefusedBeforeItIsRead) {
    const auto path =
        write("shipped", "mydb_big_tbl", R"({"1": {"Text": ")" + std::string(300, 'x') + "\"}}");
    // The text itself is valid and only too long: its 300 letters alone pass a limit of 200. The
    // same file loads once the limit is 1000.
    setDataTableByteLimit(200);
    try {
        loadDataTable("mydb_big_tbl");
        ADD_FAILURE() << "an oversized table loaded";
    } catch (const engine::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string() + ": "), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("over the limit of 200"), std::string::npos);
    }
    setDataTableByteLimit(1000);
    EXPECT_EQ(loadDataTable("mydb_big_tbl").rows.size(), 1u);
}

TEST_F(DataTableTest, ATableWithItsOwnReaderIsRefusedWholeByItsModule) {
    std::vector<std::string> errors;
    // A module that fails to load does not throw out of require: the error goes to this handler
    // and require returns false.
    engine::setErrorHandler(
        [&errors](const std::string& message, const std::string&) { errors.push_back(message); });
    defineClientModules();
    struct Case {
        const char* table;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"mydb_Sysmsg_tbl", R"({"1": {"CONTENT": "a"}, "2": {"ENUM_TIPS_TYPE": "5"}})",
         ": row \"2\": field \"ENUM_TIPS_TYPE\""},
        {"mydb_item_base_tbl", R"({"1": {"szName": "a"}, "2": {"IconID": 1.5}})",
         ": row \"2\": field \"IconID\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Exactly one error is expected for each failed require, so those of the case before must
        // not count.
        errors.clear();
        const auto path = write("shipped", c.table, c.text);
        EXPECT_FALSE(require(std::string("src/config/") + c.table));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path.string() + c.error), std::string::npos) << errors[0];
        // A failed module is not remembered as loaded, so requiring it again after the file is
        // mended must read it anew. The one text serves both tables, which means that each has to
        // accept the other's field.
        std::ofstream(path) << R"({"1": {"szName": "a", "CONTENT": "a"}})";
        EXPECT_TRUE(require(std::string("src/config/") + c.table));
    }
    // The handler refers to the local list and must be taken out before that list goes out of
    // scope.
    engine::setErrorHandler(nullptr);
}

TEST_F(DataTableTest, ModulesTakeTheirRecordsFromTheTableOrNameTheRowThatDoesNotRead) {
    testsupport::LogCapture log;
    defineClientModules();
    // Whole numbers the tables take, past what the records hold: read again from the text,
    // which names the row and leaves it out.
    write("shipped", "mydb_item_base_tbl",
          R"({"1": {"szName": "a", "IconID": 3}, "2": {"szName": "b", "IconID": 1099511627776}})");
    // 1099511627776 is 2 to the 40th and fits the table's 64 bits, so the file is not refused.
    // Only row 2 is dropped, with a line in the log, and require still succeeds.
    EXPECT_TRUE(require("src/config/mydb_item_base_tbl"));
    ASSERT_TRUE(findItemBase(1));
    EXPECT_EQ(findItemBase(1)->IconID, 3);
    EXPECT_FALSE(findItemBase(2));
    EXPECT_EQ(log.count("row \"2\": IconID does not read"), 1);
    write("shipped", "mydb_Sysmsg_tbl",
          R"({"5": {"CONTENT": "a", "frequency": 2}, "6": {"ENUM_TIPS_TYPE": 1099511627776}})");
    EXPECT_TRUE(require("src/config/mydb_Sysmsg_tbl"));
    ASSERT_TRUE(findSysMsgRow(5));
    EXPECT_EQ(findSysMsgRow(5)->frequency, 2);
    EXPECT_FALSE(findSysMsgRow(6));
    EXPECT_EQ(log.count("row 6: field ENUM_TIPS_TYPE is not a whole number"), 1);
    // Rows that read come straight from the table.
    log.clear();
    write("shipped", "mydb_Sysmsg_tbl", R"({"7": {"CONTENT": "b", "Enabled": false}})");
    // The module was already required above. Row 7 was written after that, so finding it shows
    // that a second require reads the file again.
    EXPECT_TRUE(require("src/config/mydb_Sysmsg_tbl"));
    ASSERT_TRUE(findSysMsgRow(7));
    EXPECT_EQ(findSysMsgRow(7)->CONTENT, "b");
    EXPECT_EQ(findSysMsgRow(7)->Enabled, false);
    EXPECT_EQ(log.count("sysmsg"), 0);
    // The fixture's teardown calls no clearing function for the item and message records, so the
    // test does it.
    clearItemBaseTable();
    clearSysMsgTable();
}

TEST_F(DataTableTest, ItemRecordsFromTheTableAreThoseItsTextGives) {
    std::string shipped;
    // Read by its full path in the source tree, because the resource root points at the scratch
    // folder.
    ASSERT_TRUE(engine::files().readFile(
        std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_item_base_tbl.json", shipped));
    // Besides the shipped rows: a price that is a number and one that is a text, whole numbers
    // written as fractions, fields of no record, and a row with no fields at all.
    const std::string text =
        R"({"961001": {"szName": "甲", "Price": 30, "nQuality": 2.0, "dwMaxCount": -4,
                       "Other": true, "szDescption": "<font>说明</font>"},
            "961002": {"Price": "三十", "IconID": 11001, "Textbelowtheitem": "", "dwType": 1e2},
            "961003": {},)" +
        shipped.substr(shipped.find('{') + 1);
    // The shipped text was joined on from just after its opening brace, so the three extra rows,
    // ending in a comma, and the shipped rows form one object. This needs at least one shipped
    // row, since JSON allows no comma before the closing brace.
    write("shipped", "mydb_item_base_tbl", text);
    defineClientModules();
    ASSERT_TRUE(require("src/config/mydb_item_base_tbl"));
    // This must be a copy: the table behind the call is cleared on the next line and filled again
    // from the text.
    const ItemBaseTable fromTable = mydb_item_base_tbl();
    clearItemBaseTable();
    ASSERT_EQ(loadItemBaseText(text, "items.json"), static_cast<int>(fromTable.size()));
    const ItemBaseTable& fromText = mydb_item_base_tbl();
    ASSERT_EQ(fromText.size(), fromTable.size());
    // The tuples hold references and compare field by field. A field added to Item_Base_Data has
    // to be added here too, or a difference in it goes unseen.
    auto fields = [](const Item_Base_Data& i) {
        return std::tie(i.id, i.szName, i.nQuality, i.IconID, i.Name, i.ModelID,
                        i.dwMaterialType, i.Proptypeselection, i.dwType,
                        i.DisplayClassification, i.Proptypedescription, i.szDescption,
                        i.Textbelowtheitem, i.Price, i.dwNeedLevel, i.dwItemCD, i.dwScriptid,
                        i.bCanSale, i.bCanNotTrade, i.btBatchUse, i.dwMaxCount);
    };
    // The sizes are already known to be equal, so finding each id of one table in the other proves
    // that both hold the same ids.
    for (const auto& [id, item] : fromTable) {
        ASSERT_TRUE(fromText.count(id)) << id;
        EXPECT_TRUE(fields(item) == fields(fromText.at(id))) << "item " << id;
    }
    // Price is a text in the record: the number 30 leaves it without a value and is not turned
    // into "30".
    EXPECT_FALSE(fromTable.at(961001).Price);
    EXPECT_EQ(fromTable.at(961002).Price, "三十");
    // 2.0 and 1e2 are whole in value, so they read as 2 and 100 despite the way they are written.
    EXPECT_EQ(fromTable.at(961001).nQuality, 2);
    EXPECT_EQ(fromTable.at(961002).dwType, 100);
    clearItemBaseTable();
}

TEST_F(DataTableTest, EveryTableAndDataModuleOfTheStartIsShippedAndLoads) {
    // Leaves the scratch folder for the source tree, so that the real shipped files are loaded.
    // This test writes no files.
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
    defineClientModules();
    std::set<std::string> seen;
    // Each data module through its own load function (the kit's and the item and map tables'
    // loaders among them).
    auto check = [&](const std::string& path) {
        const std::string table = dataTableOfModule(path);
        // insert tells whether the name is new, so a table requested by several steps is loaded
        // once. Modules without a table are passed over.
        if (table.empty() || !seen.insert(table).second) return;
        EXPECT_TRUE(require(path)) << path;
    };
    // Follows each step's modules and, one level down, the modules these request. Anything
    // requested deeper than that is not reached from here.
    for (int step = 1; step <= kLoaderSteps; ++step) {
        for (const auto& path : loaderStepRequests(step)) {
            check(path);
            for (const auto& inner : nestedRequests(path)) check(inner);
        }
    }
    // These two modules are not checked themselves, only what they request.
    for (const auto& inner : nestedRequests(kMainModule)) check(inner);
    for (const auto& inner : nestedRequests(kPerLoadModule)) check(inner);
    // The number of different tables reached by the walk. Adding a table to the start-up or taking
    // one out changes it, and this line must change along with it.
    EXPECT_EQ(seen.size(), 154u);
    EXPECT_TRUE(seen.count("ShowNotice_Data"));
    EXPECT_TRUE(seen.count("ResourceZipPath"));
    EXPECT_TRUE(seen.count("EquipDef"));
    // This module loads although it has no table by the last check below, so the walk above would
    // pass it over; it is required here by itself.
    EXPECT_TRUE(require("src/config/Help"));
    // Data modules are found by their last path part; code modules are none.
    EXPECT_EQ(dataTableOfModule("src/tools/NoobsHelp"), "NoobsHelp");
    EXPECT_EQ(dataTableOfModule("src/Main/Item"), "");
    EXPECT_EQ(dataTableOfModule("src/config/Help"), "");
}

}  // namespace
