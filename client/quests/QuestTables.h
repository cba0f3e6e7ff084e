// The quest and NPC data tables: main-line quests (mydb_questinfo_tbl), NPC placements
// (mydb_npcgen_tbl), texts (mydb_String_tbl), bounty-loop rings (mydb_Sse_tbl), memoir quests
// (mydb_MemoirQuest_tbl), clan quests (mydb_questclaninfo_tbl), rebirth quests
// (mydb_rolllife_quest_tbl), biographies (mydb_zhuanji_tbl), daily bounty quests
// (mydb_WantedQuest_tbl), branch guide quests (mydb_GuideQuest_tbl) and gift-box stages
// (mydb_jianglibaoxiang_tbl). Each loads through its data module with the types of the fields
// the client reads; a field of the wrong type stops the load of that table (see DataTables.h).
//
// Reward texts are left untyped: a quest without item rewards carries the number 0 there, the
// others a text; rewardText() reads both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/quests/QuestCalls.h"

namespace client {

// The eleven tables, in the order above.
const std::vector<std::string>& questTableNames();
// The fields the quest side reads of the table (empty for another table).
std::vector<FieldRule> questTableFields(const std::string& table);
// Declares the field types of all eleven tables.
void declareQuestTables();
// Defines the data modules "src/config/<table>" of the eleven tables.
void defineQuestTableModules();

// The text of a string id (mydb_String_tbl's DialogContent); empty when the id has no row.
std::string questString(int64_t stringId);
// A number field that may have been written as a text of digits ("60002"); fallback otherwise.
int64_t questNumber(const DataRow& row, const std::string& field, int64_t fallback = 0);

// The six forms of reward texts.
enum class RewardForm {
    MainLine,  // "{id,count{id,count"
    Bounty,    // "id|count"
    Clan,      // "id-count|id-count" (clan and rebirth quests)
    Memoir,    // "id,count|id,count" (memoir quests and daily bounty tiers)
    Branch,    // "id,count,id,count"
    GiftBox,   // "id:count|id:count"
};
struct RewardItem {
    int64_t itemId = 0;
    int64_t count = 0;
    bool operator==(const RewardItem&) const = default;
};
// A reward field's text: empty for the number 0, an absent field, or any other number.
std::string rewardText(const DataRow& row, const std::string& field);
// The items of a reward text in the given form, in order. The text "0" and the empty text give
// none; an entry whose id or count is not a whole number is skipped with a log line.
std::vector<RewardItem> parseRewardText(std::string_view text, RewardForm form);

// The first monster of a main-line quest's szNeedMonsterList: the id text after the first "{"
// of the first comma piece, and the second comma piece as it stands. A missing text logs
// "ERROR:奖励列表是空" and gives neither.
struct MonsterListHead {
    std::optional<std::string> monsterId;
    std::optional<std::string> second;
};
MonsterListHead MisList_MonsterProcess(const std::optional<std::string>& listText);

}  // namespace client
