/*
 * Builds the list of biographies with their quests once, from the two data tables, and afterwards
 * changes just their states. Each report names one current quest; apply finds its biography and
 * derives the state of the others by comparing ids with it. The lookups hand out pointers into the
 * model itself, so they stop being valid when Biography_RegisterMsg or resetBiographyData replaces
 * or drops it.
 */
#include "client/quests/BiographyData.h"

#include <memory>

#include "client/quests/QuestTables.h"
#include "engine/core/Log.h"

namespace client {

namespace {

constexpr const char* kTag = "biography";
constexpr const char* kBiographies = "mydb_zhuanji_tbl";
constexpr const char* kMemoirQuests = "mydb_MemoirQuest_tbl";
// The last memoir quest state the server reports (ended).
constexpr uint32_t kLastServerState = 3;

std::unique_ptr<CBiographyData> g_manager;

// The state and the kill counts keep their defaults, so a quest counts as not takeable until a
// report says otherwise.
Biography_Quest_Data questRecord(const DataRow& row) {
    Biography_Quest_Data q;
    q.baseInfo = row;
    q.nQuestID = row.id;
    q.dwQuestType = row.integer("dwQuestType");
    q.dwBegNpcID = questNumber(row, "dwBegNpcID");
    q.dwEndNpcID = questNumber(row, "dwEndNpcID");
    q.dwMonId = row.integer("dwMonID");
    return q;
}

}  // namespace

CBiographyData::CBiographyData() {
    const DataTable* biographies = findDataTable(kBiographies);
    const DataTable* quests = findDataTable(kMemoirQuests);
    if (!biographies) {
        engine::logWarn(kTag, kBiographies, " is not loaded; the biography line is empty");
        return;
    }
    int64_t id = 1;
    // Stops at the first missing number, which keeps biography id at index id - 1, as getBiography
    // relies on. With rows 1, 2 and 4 the list holds two biographies and the log reports one row
    // left out.
    for (; const DataRow* row = biographies->row(id); ++id) {
        Biography_Data b;
        b.id = id;
        b.baseInfo = *row;
        if (quests) {
            for (const auto& [questId, quest] : quests->rows) {
                if (quest.integer("Attribution") == id) b.QuestList.push_back(questRecord(quest));
            }
        }
        biographyList_.push_back(std::move(b));
    }
    const size_t counted = biographyList_.size();
    if (biographies->rows.size() != counted) {
        engine::logWarn(kTag, kBiographies, " numbers its rows from 1 without gaps; ",
                        biographies->rows.size() - counted, " rows after row ", counted,
                        " are left out");
    }
}

void CBiographyData::syncData(
    const google::protobuf::RepeatedPtrField<netData::stMemoirQuestInfo>& list) {
    if (list.empty()) return;
    apply(list.Get(0));
}

void CBiographyData::apply(const netData::stMemoirQuestInfo& first) {
    const int64_t q = first.nquestid();
    const DataTable* quests = findDataTable(kMemoirQuests);
    const DataRow* row = quests ? quests->row(q) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "reported memoir quest ", q, " has no row in ", kMemoirQuests,
                        "; the biography states are left as they were");
        return;
    }
    // Both refusals come before the first write, so a bad report cannot leave the model half
    // updated. Past this test the cast to QuestStatus yields one of its named values.
    if (first.btqueststate() > kLastServerState) {
        engine::logWarn(kTag, "reported memoir quest ", q, " has the unknown state ",
                        first.btqueststate(), "; the biography states are left as they were");
        return;
    }
    const auto reported = static_cast<QuestStatus>(first.btqueststate());
    // 0 when the quest's Attribution names no biography in the list; every biography then ends up
    // disabled below.
    const int64_t current = getBiography(row->integer("Attribution")) ? row->integer("Attribution") : 0;
    // If biography 2 holds quests 11, 12 and 13 and quest 12 is reported in progress, 11 becomes
    // completed, 12 in progress and 13 disabled, while biography 1 is completed and biography 3
    // disabled. The order comes from the ids, not from the order of the table.
    for (Biography_Data& b : biographyList_) {
        if (current != 0 && b.id == current) {
            b.state = BiographyStatus::Status_Ing;
            for (Biography_Quest_Data& quest : b.QuestList) {
                if (quest.nQuestID < q) {
                    quest.btQuestState = QuestStatus::Status_Fin;
                } else if (quest.nQuestID > q) {
                    quest.btQuestState = QuestStatus::Status_Disabled;
                } else {
                    quest.btQuestState = reported;
                    b.currentQuestId = q;
                    // An ended quest completes its whole biography, even if quests with higher ids
                    // follow it.
                    if (reported == QuestStatus::Status_End) {
                        quest.btQuestState = QuestStatus::Status_Fin;
                        b.state = BiographyStatus::Status_Fin;
                    }
                }
            }
        } else if (current != 0 && b.id < current) {
            b.state = BiographyStatus::Status_Fin;
            for (Biography_Quest_Data& quest : b.QuestList) quest.btQuestState = QuestStatus::Status_Fin;
        } else {
            b.state = BiographyStatus::Status_Disabled;
        }
    }
}

std::vector<Biography_Quest_Data>* CBiographyData::getQuestListByBiographyId(int64_t id) {
    Biography_Data* b = getBiography(id);
    return b ? &b->QuestList : nullptr;
}

Biography_Quest_Data* CBiographyData::getQuestDataById(int64_t id) {
    for (Biography_Data& b : biographyList_) {
        for (Biography_Quest_Data& q : b.QuestList) {
            if (q.nQuestID == id) return &q;
        }
    }
    return nullptr;
}

Biography_Data* CBiographyData::getBiography(int64_t id) {
    // Rejects 0 and negative ids before the subtraction turns them into an index.
    if (id < 1 || id > static_cast<int64_t>(biographyList_.size())) return nullptr;
    return &biographyList_[static_cast<size_t>(id - 1)];
}

CBiographyData* BiographyInfoManage() { return g_manager.get(); }

void Biography_RegisterMsg() { g_manager = std::make_unique<CBiographyData>(); }

void resetBiographyData() { g_manager.reset(); }

}  // namespace client
