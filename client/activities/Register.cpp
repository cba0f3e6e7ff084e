#include "client/activities/Register.h"

#include <string>

#include "client/activities/ActivityHudHooks.h"
#include "client/activities/ActivityInfoPopup.h"
#include "client/activities/ActivityMsg.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityRows.h"
#include "client/activities/DayActivities.h"
#include "client/activities/NextWave.h"
#include "client/activities/WorldBattle.h"
#include "client/activities/WorldEventInfo.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"

namespace client {

ActivityHudHooks& activityHudHooks() {
    static ActivityHudHooks hooks;
    return hooks;
}

void registerActivities() {
    registerActivityMsgModule();
    addModules("activities", [] {
        for (const char* screen : {"AcitivityInfo", "AcitivityInfo_Element", "ActivityInfoView", "ActivityView",
                                   "Catch_JS", "NextWave", "ActBattleView", "Carnival_Kill", "Carnival_Kill2"}) {
            defineModule(std::string(kScreenModules) + screen, [] {});
        }
        // The beast hunt's screen module takes the activities' last screen place of step 4.
        defineModule(std::string(kScreenModules) + "activities/4-10", loadBeastHuntModule);
    });
    declareBeastHuntTables();
    attachCloseAll("CloseUI_AcitivityInfo", CloseUI_AcitivityInfo);
    addStateReset("day activities", resetDayActivities);
    addStateReset("beast hunt", resetBeastHunt);
    addStateReset("daily activity list", [] {
        Close_ActivityInfo();
        resetDailyActivityRows();
        resetDailyActivityList();
    });
    addStateReset("world events", [] {
        resetWorldEventInfo();
        resetWorldBattle();
        resetNextWave();
        resetCarnivalKill();
    });
}

}  // namespace client
