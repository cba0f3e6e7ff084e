#include "client/activities/Register.h"

#include <string>

#include "client/activities/ActivityHudHooks.h"
#include "client/activities/ActivityInfoPopup.h"
#include "client/activities/ActivityMsg.h"
#include "client/activities/ActivityScreens.h"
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
    });
    attachCloseAll("CloseUI_AcitivityInfo", CloseUI_AcitivityInfo);
    addStateReset("day activities", resetDayActivities);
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
