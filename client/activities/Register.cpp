#include "client/activities/Register.h"

#include <string>

#include "client/activities/ActivityMsg.h"
#include "client/activities/ContinuousCharge.h"
#include "client/activities/FavorableComment.h"
#include "client/activities/Funds.h"
#include "client/activities/GiftList.h"
#include "client/activities/LoginLottery.h"
#include "client/activities/SignIn.h"
#include "client/activities/SignMakeUp.h"
#include "client/activities/TotalActiveness.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/TreasureMap.h"
#include "client/activities/WelfareHall.h"
#include "client/activities/WelfareState.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"

namespace client {
namespace {

std::string screenModule(const char* place) { return std::string(kScreenModules) + "activities/" + place; }

void declareWelfareTables() {
    declareTableFields(kRewardTable, {{"Atype", FieldType::Integer},
                                      {"index", FieldType::Integer},
                                      {"Reward", FieldType::Text},
                                      {"Timestamp", FieldType::Integer},
                                      {"RequiredLevel", FieldType::Integer},
                                      {"needlevel", FieldType::Integer}});
    declareTableFields(kFundTable, {{"_Type", FieldType::Integer},
                                    {"_Index", FieldType::Integer},
                                    {"_Condition", FieldType::Integer},
                                    {"text", FieldType::Text},
                                    {"_PrizeItemStr", FieldType::Text}});
    declareTableFields(kLotteryTable, {{"prize", FieldType::Text}, {"sort", FieldType::Integer}});
    declareTableFields(kDailyActivityTable, {{"dwType", FieldType::Integer},
                                             {"dwAttach", FieldType::Integer},
                                             {"dwLevel", FieldType::Integer},
                                             {"icon", FieldType::Text},
                                             {"dwRewardVal", FieldType::Integer},
                                             {"des", FieldType::Text},
                                             {"AddAchieved", FieldType::Text},
                                             {"AllRewardVal", FieldType::Integer}});
    declareTableFields(kActivenessTable, {{"level", FieldType::Integer},
                                          {"needExp", FieldType::Integer},
                                          {"attribute", FieldType::Text},
                                          {"reward", FieldType::Text},
                                          {"Displaytype", FieldType::Integer},
                                          {"displayModel", FieldType::Text},
                                          {"DisplayIcon", FieldType::Text},
                                          {"szDescption", FieldType::Text},
                                          {"szDescption1", FieldType::Text}});
}

}  // namespace

void registerActivities() {
    registerActivityMsgModule();
    declareWelfareTables();
    addModules("activities", [] {
        // The welfare hall's module registers the welfare replies; its pages theirs.
        defineModule(screenModule("4-19"), registerWelfareHandlers);
        defineModule(screenModule("4-18"), registerFundHandlers);
        defineModule(screenModule("4-17"), registerLoginLotteryHandlers);
        defineModule(screenModule("4-16"), registerFavorableCommentHandlers);
        // The treasure-map screen's module registers the spot and the found items; the dig
        // screen's the dig's answer.
        defineModule(screenModule("4-15"), registerTreasureMapHandlers);
        defineModule(screenModule("4-14"), registerTreasureDigHandlers);
        // The activeness screen's module registers the activeness messages.
        defineModule(screenModule("4-13"), registerTotalActivenessHandlers);
    });
    registerSignGuideButton();
    attachCloseAll("CloseUI_Encouragement", CloseUI_Encouragement);
    addStateReset("welfare state and dots", resetWelfareState);
    addStateReset("welfare tabs", resetWelfareHall);
    addStateReset("gift page and online countdown", resetGiftList);
    addStateReset("sign-in calendar", [] {
        resetSignIn();
        registerSignGuideButton();
    });
    addStateReset("sign-in make-ups", resetBackSign);
    addStateReset("continuous-charge selection", resetContinuousCharge);
    addStateReset("funds", resetFunds);
    addStateReset("login lottery", resetLoginLottery);
    addStateReset("rate-app state", resetFavorableComment);
    addStateReset("treasure slots and selection", resetTreasureMap);
    addStateReset("treasure dig flags", resetTreasureDig);
    addStateReset("activeness level, tasks and screen", resetTotalActiveness);
}

}  // namespace client
