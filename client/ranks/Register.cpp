#include "client/ranks/Register.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/ranks/RankData.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleMsg.h"

namespace client {
namespace {

// The title fields read, with their types. Picture and Effects are left undeclared: a picture
// number or an animation name may stand as a number or as a text.
void declareTitleTable() {
    using F = FieldType;
    declareTableFields(kTitleTable, {{"LabelType", F::Integer},
                                     {"Word", F::Text},
                                     {"Quality", F::Integer},
                                     {"nDC", F::Number},
                                     {"nDef", F::Number},
                                     {"nHP", F::Number},
                                     {"nNicetyRate", F::Number},
                                     {"nJuckRate", F::Number},
                                     {"bigHitRate", F::Number},
                                     {"RenXingRate", F::Number},
                                     {"ConditionsWords", F::Text},
                                     {"Treatment", F::Integer},
                                     {"nTitleTime", F::Integer}});
}

}  // namespace

void registerRanks() {
    addDataModules([] {
        defineModule(std::string("src/config/") + kTitleTable, [] {
            declareTitleTable();
            loadDataTable(kTitleTable);
        });
    });
    addModules("ranks", [] {
        defineModule("src/Title/TitleInfo", loadTitleInfoModule);
        defineModule("src/Title/TitleCell", [] {});
        defineModule("src/Title/TitleMsg", loadTitleMsgModule);
        defineModule(kRankStoreModule, loadRankStoreModule);
    });
    addStateReset("ranking store", resetRankData);
    addStateReset("title model", resetTitleInfo);
}

}  // namespace client
