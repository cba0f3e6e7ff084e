// The monster spawn lists: the distinct templates in the order of their first entry (the
// upper-tier lists as shipped), a Count that says more or less than the list holds, and the
// lists that do not load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/mapplace/Spawns.h"
#include "client/support/MapTablesFixture.h"
#include "engine/core/Error.h"

using namespace client;

namespace {

// Checks the spawn list reader and Map_SpawnTemplates, which reduces a list of monster entries to
// its distinct template ids. One test reads shipped maps, so its counts and ids follow the game
// data; the other two hand small JSON texts to parse(). A Count above or below the list's length
// still loads, while a malformed list ends in a ScriptError whose text is compared.
class SpawnTest : public testsupport::MapTablesFixture {};

Map_Monster_Data shipped(int64_t file) {
    return testsupport::readShipped(file, MapTable::Monster, readMapMonster);
}

Map_Monster_Data parse(const std::string& text) {
    return readMapMonster(nlohmann::json::parse(text), "m.json");
}

TEST_F(SpawnTest, TheDistinctTemplatesKeepTheOrderOfTheirFirstEntry) {
    // On 2206 template 43073 stands in two runs, and once in the list.
    const Map_Monster_Data mo = shipped(2206);
    EXPECT_EQ(mo.Count, 182);
    // The order is not numeric: 43072 comes after 43075 because its first entry stands later in
    // the list.
    EXPECT_EQ(Map_SpawnTemplates(mo), (std::vector<int64_t>{43068, 43069, 43070, 43071, 43073,
                                                            43074, 43075, 43072, 43076, 43077}));
    EXPECT_EQ(Map_SpawnTemplates(shipped(2212)),
              (std::vector<int64_t>{43136, 43137, 43139, 43140, 43141, 43142, 43143, 43144, 43138,
                                    43145}));
    const Map_Monster_Data upper = shipped(2203);
    EXPECT_EQ(upper.Count, 234);
    EXPECT_EQ(upper.Group.size(), 234u);
    EXPECT_TRUE(Map_SpawnTemplates(shipped(1006)).empty()) << "the city places no monster";
}

TEST_F(SpawnTest, ReadersVisitCountEntriesButNeverPastTheList) {
    const std::string two =
        R"([{"ID": 7, "LogicX": 1, "LogicY": 1}, {"ID": 8, "LogicX": 2, "LogicY": 1}])";
    const Map_Monster_Data more = parse(R"({"Count": 5, "Group": )" + two + "}");
    EXPECT_EQ(more.visitCount(), 2u);
    EXPECT_EQ(Map_SpawnTemplates(more), (std::vector<int64_t>{7, 8}));
    EXPECT_EQ(log.count("m.json: Count 5 but 2 entries"), 1);
    const Map_Monster_Data fewer = parse(R"({"Count": 1, "Group": )" + two + "}");
    // With Count 1 the walk stops after ID 7, so template 8 is left out although its entry is
    // still in Group.
    EXPECT_EQ(Map_SpawnTemplates(fewer), (std::vector<int64_t>{7}));
    EXPECT_EQ(fewer.Group.size(), 2u) << "the entries past Count are kept";
}

TEST_F(SpawnTest, AListThatBreaksItsFormDoesNotLoad) {
    // Besides a missing field, the cases cover ID 0, an ID in quotes, which is refused rather than
    // converted, a Group that is an object, and a negative Count, which is refused even with an
    // empty list.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"Count": 1, "Group": [{"ID": 7, "LogicX": 1}]})",
         "m.json: entry 1: no field \"LogicY\""},
        {R"({"Count": 1, "Group": [{"ID": 0, "LogicX": 1, "LogicY": 1}]})",
         "ID 0 names no template"},
        {R"({"Count": 1, "Group": [{"ID": "7", "LogicX": 1, "LogicY": 1}]})",
         "field \"ID\" is not a whole number"},
        {R"({"Count": 1, "Group": {"1": {}}})", "Group is not a list"},
        {R"({"Count": -1, "Group": []})", "Count is below 0"},
    };
    for (const auto& c : cases) {
        try {
            parse(c.text);
            ADD_FAILURE() << c.text << " loaded";
        } catch (const engine::ScriptError& e) {
            // Matching part of the message means a list refused for some other reason fails its
            // case too.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
