// The quest and NPC tables: the shipped sample loads under the declared field types, a wrong
// type stops a load, reward texts of every form parse (bad entries skipped), and the monster
// list gives its first monster.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/quests/QuestTables.h"
#include "client/support/MapTablesFixture.h"
#include "engine/core/Error.h"

using namespace client;

namespace {

class QuestTablesTest : public testsupport::MapTablesFixture {};

TEST_F(QuestTablesTest, ShippedTablesLoadUnderTheirTypesAndChainTheMainLine) {
    declareQuestTables();
    for (const std::string& table : questTableNames()) {
        SCOPED_TRACE(table);
        EXPECT_NO_THROW(loadDataTable(table));
    }
    loadDataTable("wx2_mydb_monster_tbl");
    // The chain's kill quest names a monster of the monster table and texts of the string
    // table; the first quest hands in at an NPC that has a cell.
    const DataRow* kill = questRow("mydb_questinfo_tbl", 108);
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->integer("byQuestTargetType"), 1);
    const std::optional<int64_t> monster = firstQuestMonster(kill->text("szNeedMonsterList"));
    ASSERT_TRUE(monster);
    EXPECT_NE(findDataTable("wx2_mydb_monster_tbl")->row(*monster), nullptr);
    EXPECT_FALSE(questString(kill->integer("dwQuestName")).empty());
    EXPECT_EQ(questString(99999999), "");
    const DataRow* talk = questRow("mydb_questinfo_tbl", 107);
    ASSERT_NE(talk, nullptr);
    const DataRow* npc = questRow("mydb_npcgen_tbl", talk->integer("szEndNpcList"));
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->has("MapID"));
    // A quest without item rewards carries the number 0.
    EXPECT_EQ(rewardText(*questRow("mydb_questinfo_tbl", 109), "szRewardsItemList"), "");
    EXPECT_EQ(parseRewardText(rewardText(*kill, "szRewardsItemList"), RewardForm::MainLine).size(),
              4u);
}

TEST_F(QuestTablesTest, AFieldOfTheWrongTypeStopsTheLoad) {
    declareQuestTables();
    EXPECT_THROW(readDataTable("mydb_questinfo_tbl", R"({"1": {"dwLvNeed": "ten"}})", "q.json"),
                 engine::ScriptError);
    EXPECT_THROW(readDataTable("mydb_npcgen_tbl", R"({"1": {"NpcName": 5}})", "n.json"),
                 engine::ScriptError);
    // Reward fields take the number 0 or a text.
    const DataTable t = readDataTable(
        "mydb_Sse_tbl", R"({"1": {"chAwardItem": 0}, "2": {"chAwardItem": "908001|2"}})", "s.json");
    EXPECT_EQ(rewardText(*t.row(1), "chAwardItem"), "");
    EXPECT_EQ(rewardText(*t.row(2), "chAwardItem"), "908001|2");
}

TEST_F(QuestTablesTest, RewardTextsOfEveryForm) {
    struct Case {
        const char* text;
        RewardForm form;
        std::vector<RewardItem> items;
    };
    const std::vector<Case> cases = {
        {"{908001,2{908002,1", RewardForm::MainLine, {{908001, 2}, {908002, 1}}},
        {"{908001,2}", RewardForm::MainLine, {{908001, 2}}},
        {"908001|3", RewardForm::Bounty, {{908001, 3}}},
        {"908001-2|908002-1", RewardForm::Clan, {{908001, 2}, {908002, 1}}},
        {"908001,1|908002,4", RewardForm::Memoir, {{908001, 1}, {908002, 4}}},
        {"908001,2,908002,1", RewardForm::Branch, {{908001, 2}, {908002, 1}}},
        {"908001:2|908003:1", RewardForm::GiftBox, {{908001, 2}, {908003, 1}}},
        {"0", RewardForm::Clan, {}},
        {"", RewardForm::MainLine, {}},
        // Bad entries are skipped, the good ones kept.
        {"x-2|908002-1", RewardForm::Clan, {{908002, 1}}},
        {"{908001{908002,1", RewardForm::MainLine, {{908002, 1}}},
        {"908001,2,908002", RewardForm::Branch, {{908001, 2}}},
        {"908001", RewardForm::Bounty, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseRewardText(c.text, c.form), c.items);
    }
}

TEST_F(QuestTablesTest, MonsterListGivesItsFirstMonster) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> id;
        std::optional<std::string> second;
    };
    const std::vector<Case> cases = {
        {"{205,10", "205", "10"},
        {"{205,10}", "205", "10}"},
        {"{205", "205", std::nullopt},
        {"205,10", std::nullopt, "10"},
        {"", std::nullopt, std::nullopt},
        {"{205,10{306,2", "205", "10{306"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(missing)"));
        const MonsterListHead head = MisList_MonsterProcess(c.text);
        EXPECT_EQ(head.monsterId, c.id);
        EXPECT_EQ(head.second, c.second);
    }
    EXPECT_EQ(firstQuestMonster("{205,10"), 205);
    EXPECT_EQ(firstQuestMonster("{x,10"), std::nullopt);
    EXPECT_EQ(log.count("ERROR:奖励列表是空"), 1);
}

}  // namespace
