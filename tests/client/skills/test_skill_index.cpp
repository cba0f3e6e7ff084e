// The skill and status index over the shipped sample rows.
#include <gtest/gtest.h>

#include <string>

#include "client/frame/DataTables.h"
#include "client/skills/SkillTable.h"
#include "client/world/CombatFixture.h"

namespace {

using namespace client;

// Checks the lookups that turn an id and a level into a row for skills, statuses and learning
// stages. Skill and status lookups return entries of their own that stay valid when the tables are
// cleared, while the stage lookup returns the table's row itself. They also differ in what they
// accept: text finds no skill but can find a status. The learning table is loaded on top of the
// combat fixture.
class SkillIndexTest : public testsupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        loadDataTable(kSkillLearnTable);
    }
};

TEST_F(SkillIndexTest, SkillLevelsFindTheirRowsExactly) {
    const std::optional<int64_t> key = FindSkillIndexByIDandLevel(100100, 2);
    ASSERT_TRUE(key);
    const DataRow* row = skillRowByKey(*key);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->integer("nSkillID"), 100100);
    EXPECT_EQ(row->integer("nSkillLev"), 2);
    // The key lookup and the direct lookup must agree, so the entry's id is compared with the key
    // found above.
    const DataRow* entry = FindSkillByIDandLevel(100100, 2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, *key);
    EXPECT_EQ(FindSkillByIDandLevel(100100, 2), entry) << "the same pair gives the same entry";
    // Older rows name their level "level".
    EXPECT_NE(FindSkillByIDandLevel(43051, 2), nullptr);

    // Misses: an absent level (no fallback to a neighbour), level 0, an unknown id, and text.
    EXPECT_EQ(FindSkillByIDandLevel(100100, 12), nullptr);
    EXPECT_EQ(FindSkillByIDandLevel(100100, 0), nullptr);
    EXPECT_FALSE(FindSkillIndexByIDandLevel(999999, 1));
    EXPECT_EQ(FindSkillByIDandLevel(DataValue(std::string("100100")), DataValue(int64_t{1})),
              nullptr);
    EXPECT_EQ(FindSkillByIDandLevel(DataValue(int64_t{100100}), DataValue(int64_t{1})),
              FindSkillByIDandLevel(100100, 1));
}

TEST_F(SkillIndexTest, StatusLookupsConvertNumericText) {
    const DataRow* entry = FindBuffByIDandLevel(10200, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->integer("totalTime"), -1);
    struct Case {
        DataValue id, level;
        bool found;
    };
    // Text has to be a number as a whole, so "10200x" misses although it starts like a hit. Whole
    // doubles match, a boolean does not.
    const Case cases[] = {
        {std::string("10200"), std::string("1"), true},
        {std::string("10200"), int64_t{1}, true},
        {10200.0, 1.0, true},
        {std::string("10200"), std::string("2"), false},
        {std::string("abc"), int64_t{1}, false},
        {std::string(""), int64_t{1}, false},
        {std::string("10200x"), int64_t{1}, false},
        {true, int64_t{1}, false},
    };
    for (const Case& c : cases) {
        const DataRow* found = FindBuffByIDandLevel(c.id, c.level);
        // Compares addresses: each spelling of the pair must lead to the very same entry, not to
        // an equal one.
        EXPECT_EQ(found, c.found ? entry : nullptr);
        EXPECT_EQ(FindBuffIndexByIDandLevel(c.id, c.level).has_value(), c.found);
    }
    // The key is the id times 100 plus the level: 91201 and 2 give 9120102.
    EXPECT_EQ(FindBuffIndexByIDandLevel(91201, 2), std::optional<int64_t>(9120102));
}

TEST_F(SkillIndexTest, EntriesAreCopiesThatOutliveTheTables) {
    const DataRow* skill = FindSkillByIDandLevel(100100, 1);
    const DataRow* status = FindBuffByIDandLevel(91201, 1);
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(status, nullptr);
    // The pointers were taken before the clearing and are read after it, which works only because
    // they do not point into the tables.
    clearDataTables();
    EXPECT_EQ(FindSkillByIDandLevel(100100, 1), skill);
    EXPECT_EQ(skill->text("texiao"), "43001_start");
    EXPECT_EQ(FindBuffByIDandLevel(91201, 1), status);
    EXPECT_EQ(status->integer("totalTime"), 8000);
}

TEST_F(SkillIndexTest, StageRowsAreFoundByWalkingTheTable) {
    const DataRow* stage = FindSkillLearnByIDandLevel(100100, 2);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->id, 10010002);
    // Unlike the indexed entries, this pointer lasts no longer than the loaded table.
    EXPECT_EQ(stage, findDataTable(kSkillLearnTable)->row(10010002)) << "the row itself";
    EXPECT_EQ(FindSkillLearnByIDandLevel(100100, 11), nullptr);
    EXPECT_EQ(FindSkillLearnByIDandLevel(300100, 1), nullptr);
}

}  // namespace
