#include "client/ranks/Register.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"
#include "client/ranks/AchieveInfo.h"
#include "client/ranks/AchieveView.h"
#include "client/ranks/AchievementPoints.h"
#include "client/ranks/RankData.h"
#include "client/ranks/RankMain.h"
#include "client/ranks/RankOld.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleMsg.h"
#include "client/ranks/TitleView.h"
#include "client/world/WorldHooks.h"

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
                                     {"nTitleTime", F::Integer},
                                     // The achievement points' columns.
                                     {"LableType", F::Integer},
                                     {"Desc", F::Text},
                                     {"DiamondNum", F::Integer},
                                     {"AchieveNum", F::Integer},
                                     {"TargetNum", F::Integer}});
}

}  // namespace

void registerRanks() {
    declareAchieveFields();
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
        // The target achievements: the model and its cells come with the registrar, which the
        // route table's second batch calls.
        defineModule("src/Achieve/AchieveInfo", [] {});
        defineModule("src/Achieve/AchieveCell", [] {});
        defineModule("src/Achieve/AchieveMsg", loadAchieveMsgModule);
        // The leaderboard and its rows take the first of the ranks' screen places of loader
        // step 4; the older leaderboard, whose two replies the route table binds by name, the
        // second.
        // The achievement points' classes, which nothing creates.
        for (const char* name : {"AchievementManager", "OneAchievementItem", "OneAchievementData", "MainAchievementLayout"})
            defineModule(std::string("src/Main/gameLogic/Achievement/") + name, [] {});
        defineModule(std::string(kScreenModules) + "ranks/4-1", [] {});
        defineModule(std::string(kScreenModules) + "ranks/4-2", loadRankOldModule);
        // Its eight pages the next places, its three row modules the first places of step 6.
        for (int k = 3; k <= 10; ++k) defineModule(std::string(kScreenModules) + "ranks/4-" + std::to_string(k), [] {});
        for (int k = 1; k <= 3; ++k) defineModule(std::string(kScreenModules) + "ranks/6-" + std::to_string(k), [] {});
    });
    attachCloseAll("CloseUI_RankMain", CloseUI_RankMain);
    addStateReset("ranking store", resetRankData);
    addStateReset("title model", resetTitleInfo);
    addStateReset("target achievements", resetAchieveInfo);
    addStateReset("achievement screens", resetAchieveView);
    addStateReset("title screens", resetTitleView);
    addStateReset("leaderboard window", resetRankMain);
    addStateReset("older leaderboard", resetRankOld);
    addStateReset("achievement points", resetAchievementPoints);
    // A player's title plate is the picture of its title.
    actorHooks().titlePicture = [](int64_t titleId, const ActorKey& tag) {
        return CTitleInfo::titlePicture(titleId, tag);
    };
}

}  // namespace client
