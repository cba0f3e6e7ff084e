// The biography model: every biography of mydb_zhuanji_tbl with its memoir quests of
// mydb_MemoirQuest_tbl, and the state of each, derived from the one current memoir quest that
// the server reports first in its memoir quest list (9-20). Biographies before the current
// one count as completed, those after it as not opened; inside the current one the quests
// before the reported one are completed and those after it not takeable yet.
//
//     Biography_RegisterMsg();                          // entering the game: a fresh model
//     BiographyInfoManage()->syncData(msg.info());      // each 9-20
//     for (const Biography_Data& b : BiographyInfoManage()->getBiographyList()) ...
#pragma once

#include <cstdint>
#include <vector>

#include "about_quest.pb.h"
#include "client/frame/DataTables.h"

namespace client {

enum class BiographyStatus : int {
    Status_Disabled = -1,  // not opened yet
    Status_Ing = 1,        // holds the current memoir quest
    Status_Fin = 2,        // completed
};

enum class QuestStatus : int {
    Status_Disabled = -1,  // cannot be taken yet
    Status_Non = 0,        // not accepted
    Status_Ing = 1,        // in progress
    Status_Fin = 2,        // completed
    Status_End = 3,        // the server's "ended"; stored as Status_Fin
};

// One memoir quest of a biography.
struct Biography_Quest_Data {
    DataRow baseInfo;  // its row of mydb_MemoirQuest_tbl (the table's fields, shared)
    int64_t nQuestID = 0;
    int64_t dwQuestType = 0;
    int64_t dwBegNpcID = 0;
    int64_t dwEndNpcID = 0;
    QuestStatus btQuestState = QuestStatus::Status_Disabled;
    int64_t btCurKillNum = 0;
    int64_t btCountKillNum = 0;
    int64_t dwMonId = 0;
};

// One biography.
struct Biography_Data {
    int64_t id = 0;    // its row number in mydb_zhuanji_tbl, from 1
    DataRow baseInfo;  // that row
    BiographyStatus state = BiographyStatus::Status_Disabled;
    int64_t currentQuestId = 0;  // 0 until a report names one of its quests
    // Its memoir quests in table order; readers that need the chain sort by nQuestID.
    std::vector<Biography_Quest_Data> QuestList;
};

class CBiographyData {
public:
    // One biography per row 1, 2, ... of mydb_zhuanji_tbl (the rows after a missing number
    // are left out, with a log line), each with the memoir quests whose Attribution is its id.
    CBiographyData();

    // Applies a 9-20 list: only its first entry counts. An empty list, or a first quest
    // without a row of mydb_MemoirQuest_tbl or with a state past 3, changes nothing.
    void syncData(const google::protobuf::RepeatedPtrField<netData::stMemoirQuestInfo>& list);

    // The biographies in id order (the model's own records).
    std::vector<Biography_Data>& getBiographyList() { return biographyList_; }
    // The memoir quests of a biography; null for an id the model does not hold.
    std::vector<Biography_Quest_Data>* getQuestListByBiographyId(int64_t id);
    // A memoir quest of any biography; null when no biography holds it.
    Biography_Quest_Data* getQuestDataById(int64_t id);
    // The biography of an id; null when the model does not hold it.
    Biography_Data* getBiography(int64_t id);

private:
    void apply(const netData::stMemoirQuestInfo& first);

    std::vector<Biography_Data> biographyList_;
};

// The model made by the last Biography_RegisterMsg; null before the first.
CBiographyData* BiographyInfoManage();
// Makes a fresh model, replacing any earlier one (the route table calls it each time the game
// is entered). Binds no command.
void Biography_RegisterMsg();
// No model (the state reset).
void resetBiographyData();

}  // namespace client
