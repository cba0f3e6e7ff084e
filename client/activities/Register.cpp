/*
 * Connects the daily activities to the rest of the client: the columns of their data tables, the
 * modules that register message handlers, the functions that reset their state, and the hooks
 * through which other parts reach them. registerActivities does this in one call, and much of what
 * it does is to store functions for the frame, the map switch, the HUD or the actors to call
 * later. An activity that keeps state of its own needs a reset added here, or that state outlives
 * a reset of the client.
 */
#include "client/activities/Register.h"

#include <string>

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityHudHooks.h"
#include "client/activities/ActivityInfoPopup.h"
#include "client/activities/ActivityMsg.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/ContinuousCharge.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityRows.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/activities/FavorableComment.h"
#include "client/activities/Funds.h"
#include "client/activities/GiftList.h"
#include "client/activities/LoginLottery.h"
#include "client/activities/NextWave.h"
#include "client/activities/SignIn.h"
#include "client/activities/SignMakeUp.h"
#include "client/activities/TotalActiveness.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/TreasureMap.h"
#include "client/activities/WelfareHall.h"
#include "client/activities/WelfareState.h"
#include "client/activities/WorldBattle.h"
#include "client/activities/WorldEventInfo.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"
#include "client/world/WorldHooks.h"

namespace client {
namespace {

// A module's name is the common screen prefix followed by the screen's name. The spelling is part
// of the name, so odd ones such as AcitivityInfo have to stay as they are.
std::string screenModule(const char* screen) { return std::string(kScreenModules) + screen; }

// Tells the data tables which kind of value stands in the columns the activities read. The kinds
// have to agree with the readers: the sign-in calendar, for one, reads index and RequiredLevel
// with integer() and Reward with text().
void declareActivityTables() {
    // The sign-in calendar picks its rows here by Atype equal to kRewardSignIn and takes index as
    // the day counted from 0, so index 0 is the first of the month.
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
                                             {"dwFightScore", FieldType::Integer},
                                             {"timeHuodong", FieldType::Integer},
                                             {"icon", FieldType::Text},
                                             {"dwRewardVal", FieldType::Integer},
                                             {"dwDoneVal", FieldType::Integer},
                                             {"ShowTimes", FieldType::Integer},
                                             {"des", FieldType::Text},
                                             {"dwTime", FieldType::Text},
                                             {"ReadMe", FieldType::Text},
                                             {"AddAchieved", FieldType::Text},
                                             {"AllRewardVal", FieldType::Integer}});
    // The day activities' own fields; the HUD's reminder reads the others of its rows.
    declareTableFields(kDayActivityInfoTable, {{"name", FieldType::Text},
                                               {"week", FieldType::Text},
                                               {"times", FieldType::Text},
                                               {"needReamlv", FieldType::Integer},
                                               {"word2", FieldType::Text},
                                               {"fighting", FieldType::Text},
                                               {"showTime", FieldType::Text},
                                               {"reward", FieldType::Text}});
    declareTableFields(kDailyRewardTable, {{"dwVal", FieldType::Integer}, {"chRewards", FieldType::Text}});
    declareTableFields(kKillSpreeTable, {{"downLv", FieldType::Integer},
                                         {"upLv", FieldType::Integer},
                                         {"mapId", FieldType::Integer},
                                         {"awardScore", FieldType::Integer}});
    // needExp is the activeness needed to reach the row's own level, so the level-up check reads
    // it from the row of the current level plus one. The attribute and reward texts are lists of
    // pairs, split with '-' and '|' by the activeness screen.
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

// A function-local static is built at its first use, so a hook can be set or called whatever the
// order in which the program's globals are initialised, and callers share the one object.
ActivityHudHooks& activityHudHooks() {
    static ActivityHudHooks hooks;
    return hooks;
}

void registerActivities() {
    registerActivityMsgModule();
    declareActivityTables();
    // The definitions are handed over as a function, so they take effect when the frame calls it
    // and not necessarily at this point.
    addModules("activities", [] {
        for (const char* screen : {"AcitivityInfo", "AcitivityInfo_Element", "ActivityInfoView", "ActivityView",
                                   "Catch_JS", "NextWave", "ActBattleView", "Carnival_Kill", "Carnival_Kill2"}) {
            // These screens get a module with an empty body: the name is defined, but loading it
            // registers no handler.
            defineModule(screenModule(screen), [] {});
        }
        // The welfare hall's module registers the welfare replies; its pages theirs.
        defineModule(screenModule("Encouragement"), registerWelfareHandlers);
        // The second argument is the feature's own register function. Without its line here the
        // feature's message handlers would not be registered by this module list.
        defineModule(screenModule("NewFoud"), registerFundHandlers);
        defineModule(screenModule("LoginLottery"), registerLoginLotteryHandlers);
        defineModule(screenModule("FavorableComment"), registerFavorableCommentHandlers);
        // The treasure-map screen's module registers the spot and the found items; the dig
        // screen's the dig's answer.
        defineModule(screenModule("FindTreasure"), registerTreasureMapHandlers);
        defineModule(screenModule("Begin_WaBao"), registerTreasureDigHandlers);
        // The activeness screen's module registers the activeness messages.
        defineModule(screenModule("AcitivityInfo_All"), registerTotalActivenessHandlers);
        // The beast hunt's screen module takes the activities' last screen place of step 4.
        defineModule(std::string(kScreenModules) + "activities/4-3", loadBeastHuntModule);
    });
    declareBeastHuntTables();
    // Done here for start-up and once more in the sign-in reset below, so the guide's entry for
    // the sign button is there after a reset too.
    registerSignGuideButton();
    attachCloseAll("CloseUI_AcitivityInfo", CloseUI_AcitivityInfo);
    attachCloseAll("CloseUI_Encouragement", CloseUI_Encouragement);
    addStateReset("day activities", resetDayActivities);
    addStateReset("beast hunt", resetBeastHunt);
    // The screen is closed before the rows and the list behind it are reset, so it is not left
    // open over emptied data.
    addStateReset("daily activity list", [] {
        Close_ActivityInfo();
        resetDailyActivityRows();
        resetDailyActivityList();
    });
    // One entry covers four world-event parts. For the next-wave notice the reset also deletes its
    // two timers, which closing its panel does not do.
    addStateReset("world events", [] {
        resetWorldEventInfo();
        resetWorldBattle();
        resetNextWave();
        resetCarnivalKill();
    });
    addStateReset("welfare state and dots", resetWelfareState);
    addStateReset("welfare tabs", resetWelfareHall);
    addStateReset("gift page and online countdown", resetGiftList);
    // resetSignIn drops the calendar's list, rows and guide node; the guide's button entry is then
    // registered anew.
    addStateReset("sign-in calendar", [] {
        resetSignIn();
        registerSignGuideButton();
    });
    // Clears the used and allowed counts and nothing else; the make-up dialog is not closed by it.
    addStateReset("sign-in make-ups", resetBackSign);
    addStateReset("continuous-charge selection", resetContinuousCharge);
    addStateReset("funds", resetFunds);
    addStateReset("login lottery", resetLoginLottery);
    addStateReset("rate-app state", resetFavorableComment);
    addStateReset("treasure slots and selection", resetTreasureMap);
    addStateReset("treasure dig flags", resetTreasureDig);
    addStateReset("activeness level, tasks and screen", resetTotalActiveness);
    // The map switch opens the beast-hunt and kill-spree panels.
    MapSwitchHooks& mapSwitch = mapSwitchHooks();
    // mapSwitch is a reference to the shared hooks, so these assignments reach the map switch;
    // with a copy they would be lost.
    mapSwitch.beastHuntPanel = UI_QiShou_Display;
    mapSwitch.closeBeastHuntPanel = CloseUI_QiShou_Display;
    // The lambda calls it without arguments and drops any result.
    mapSwitch.killSpreePanel = [] { g_CarnivalKill(); };
    // A walk to a treasure dig shows the dig's marker once; a step of the main role breaks a
    // running dig.
    worldStateHooks().takeTreasureDigWalk = [] {
        // The flag is read before it is cleared, and the old value is returned: the first call
        // after a dig walk was marked gives true, the next one false. Clearing it first would make
        // the answer false each time.
        const bool dig = getFindWaBaoRoad();
        if (dig) setFindWaBaoRoad(false);
        return dig;
    };
    worldNoticeHooks().breakTreasureDig = UI_BreakWaBao;
    // The plates' reset stops the beast's countdown.
    worldResetHooks().beastCountdown = [] { setQiShouDisTime(0); };
    // The roaming beast's plate counts its time down; the arrival at a dig digs.
    actorHooks().beastSecondsLeft = getQiShouDisTime;
    actorHooks().treasureDig = [] {
        // The mark is cleared before the dig request goes out, so it is already down when an
        // answer arrives.
        setbTransOtherMap(false);
        SendMessage_28_173();
    };
    // The map change's loading screen closes the activity lists.
    worldNoticeHooks().closeActivityLists = CloseUI_AcitivityInfo_All;
    // A level-up recounts the activity red dot and redraws the activity panel.
    valueHooks().activityRedDot = CheckRedDot;
    valueHooks().activityPanel = updateAcitivityElementPanel;
    // The activity's wave countdown.
    worldMessageHooks().nextWave = UpdateUI_NextWave;
    // The beast-hunt NPC's dialog.
    npcClickHooks().beastDialog = [](int64_t tmpId, int64_t model, int64_t x, int64_t y) {
        // The click has no value for the dialog's first argument, so it goes in as unset; the four
        // values of the click follow in their own order.
        UI_QiShou_Dia(std::nullopt, tmpId, model, x, y);
    };
}

}  // namespace client
