/*
 * Resolves quest, NPC and monster ids to places and numbers by reading the data tables, and keeps
 * no state of its own. The end NPC and monster ids found here are what npcPlace() and
 * monsterPlace() turn into a map cell. Those two share placeOf(), which logs a missing row, while
 * the quest lookups show one only by an empty result or 0.
 */
#include "client/quests/QuestTargets.h"

#include <vector>

#include "client/frame/DataTables.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {

namespace {

constexpr const char* kTag = "quests";
constexpr int64_t kDailyActivitiesFunction = 19;

std::optional<QuestPlace> placeOf(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    const DataRow* row = t ? t->row(id) : nullptr;
    if (!row) {
        engine::logWarn(kTag, table, " has no row ", id, "; no quest target there");
        return std::nullopt;
    }
    return QuestPlace{row->integer("MapID"), row->integer("PointX"), row->integer("PointY"), id};
}

}  // namespace

// Row 1 is element 0. The range check comes before the subtraction, so 0 or a negative row cannot
// wrap into a huge index. The pointer leads into the list itself and must not be kept across an
// insertion or removal.
Mission_Track_Data* trackedRow(int64_t row) {
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    if (row < 1 || row > static_cast<int64_t>(list.size())) return nullptr;
    return &list[static_cast<size_t>(row - 1)];
}

std::optional<QuestPlace> npcPlace(int64_t npcId) { return placeOf("mydb_npcgen_tbl", npcId); }

std::optional<QuestPlace> monsterPlace(int64_t monsterId) {
    return placeOf("wx2_mydb_monster_tbl", monsterId);
}

std::optional<int64_t> mainQuestEndNpc(int64_t questId) {
    const DataRow* quest = questRow("mydb_questinfo_tbl", questId);
    if (!quest) return std::nullopt;
    // A quest row without a usable end NPC gives 0, so an empty result means only that the row is
    // missing.
    return questNumber(*quest, "szEndNpcList");
}

std::optional<int64_t> bountyEndNpc(int64_t ringId) {
    const DataRow* ring = questRow("mydb_Sse_tbl", ringId);
    if (!ring) return std::nullopt;
    return questNumber(*ring, "szEndNpcList");
}

std::optional<int64_t> mainQuestMonster(int64_t questId) {
    const DataRow* quest = questRow("mydb_questinfo_tbl", questId);
    if (!quest) return std::nullopt;
    // Passing nothing instead of an empty text takes the path that logs the missing list.
    if (!quest->has("szNeedMonsterList")) return firstQuestMonster(std::nullopt);
    return firstQuestMonster(quest->text("szNeedMonsterList"));
}

int64_t mainQuestLevel(int64_t questId) {
    const DataRow* quest = questRow("mydb_questinfo_tbl", questId);
    return quest ? quest->integer("dwLvNeed") : 0;
}

bool dailyActivitiesOpen() {
    const DataTable* t = findDataTable("mydb_FunctionOpen_tbl");
    const DataRow* row = t ? t->row(kDailyActivitiesFunction) : nullptr;
    if (!row) return true;
    return mainRoleLevel() >= row->integer("dwOpenLevel");
}

}  // namespace client
