// The decoration lists: the two maps that ship decorations, a Count past the list, and the
// entries that do not load (all nine fields are required).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "client/mapplace/Decorations.h"
#include "client/support/MapTablesFixture.h"
#include "engine/core/Error.h"

using namespace client;

namespace {

// Checks how readMapObj turns decoration JSON into a Map_Obj_Data, from two sources. shipped()
// reads a map's real table through the shared fixture, so those expectations follow the game data.
// The second test parses kEntry, a complete entry, and varies it to show which records end in a
// ScriptError.
class DecorationTest : public testsupport::MapTablesFixture {};

Map_Obj_Data shipped(int64_t file) {
    return testsupport::readShipped(file, MapTable::Obj, readMapObj);
}

constexpr const char* kEntry =
    R"({"Type": 2, "Path": "Effect_Action/huoyan", "Point_X": 10, "Point_Y": 20, "Light": 1,
        "Shine": 2, "Water": 1, "Zorder": 2, "Tag": 7})";

TEST_F(DecorationTest, TheNoviceFieldBurnsAndTheBloodSectShowsTwoImages) {
    const Map_Obj_Data fire = shipped(1004);
    ASSERT_EQ(fire.Count, 2);
    for (size_t i = 0; i < 2; ++i) {
        const Map_Obj_Entry& e = fire.Group[i];
        EXPECT_TRUE(e.animated());
        EXPECT_EQ(e.Path, "Effect_Action/huoyan");
        EXPECT_EQ(e.Light, 1);
        EXPECT_EQ(e.Zorder, 1);
        EXPECT_EQ(e.Tag, static_cast<int64_t>(i + 1));
    }
    const Map_Obj_Data images = shipped(2021);
    ASSERT_EQ(images.Count, 2);
    EXPECT_EQ(images.Group[0].Path, "res/map/MapEff/xy_02.png");
    EXPECT_EQ(images.Group[1].Path, "res/map/MapEff/xy_01.png");
    EXPECT_FALSE(images.Group[0].animated());
    EXPECT_EQ(shipped(1007).Count, 0) << "the owner of 2021's tiles has none";
}

TEST_F(DecorationTest, AnEntryReadsAllNineFieldsAndTheBuilderNeverPassesTheList) {
    // Count says 3 while Group holds one entry, so visitCount() gives 1, the smaller of the two,
    // and the mismatch is logged once under the name passed to the reader.
    const Map_Obj_Data list = readMapObj(
        nlohmann::json::parse(std::string(R"({"Count": 3, "Group": [)") + kEntry + "]}"), "o.json");
    EXPECT_EQ(list.visitCount(), 1u);
    EXPECT_EQ(log.count("o.json: Count 3 but 1 entries"), 1);
    const Map_Obj_Entry& e = list.Group[0];
    EXPECT_TRUE(e.animated());
    EXPECT_EQ(e.Point_X, 10);
    EXPECT_EQ(e.Point_Y, 20);
    EXPECT_EQ(e.Shine, 2);
    EXPECT_EQ(e.Water, 1);
    EXPECT_EQ(e.Zorder, 2);
    EXPECT_EQ(e.Tag, 7);

    for (const char* field :
         {"Type", "Path", "Point_X", "Point_Y", "Light", "Shine", "Water", "Zorder", "Tag"}) {
        // Parsed afresh on each pass, so the entry lacks exactly one of the nine fields and the
        // error can be tied to it.
        nlohmann::json entry = nlohmann::json::parse(kEntry);
        entry.erase(field);
        const nlohmann::json record = {{"Count", 1}, {"Group", {entry}}};
        try {
            readMapObj(record, "o.json");
            // ADD_FAILURE does not leave the test, so the remaining fields are still tried.
            ADD_FAILURE() << "an entry without " << field << " loaded";
        } catch (const engine::ScriptError& err) {
            EXPECT_NE(
                std::string(err.what()).find(std::string("o.json: entry 1: no field \"") + field),
                std::string::npos);
        }
    }
    nlohmann::json dim = nlohmann::json::parse(kEntry);
    // This copy keeps its nine fields, so the throw comes from the value -1 and not from a missing
    // name.
    dim["Shine"] = -1;
    EXPECT_THROW(readMapObj({{"Count", 1}, {"Group", {dim}}}, "o"), engine::ScriptError);
}

}  // namespace
