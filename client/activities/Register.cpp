#include "client/activities/Register.h"

#include <string>

#include "client/activities/ActivityMsg.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/DayActivities.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerActivities() {
    registerActivityMsgModule();
    declareBeastHuntTables();
    addModules("activities", [] {
        // The beast hunt's screen module takes the activities' last screen place of the loader.
        defineModule(std::string(kScreenModules) + "activities/4-19", loadBeastHuntModule);
    });
    addStateReset("beast hunt", resetBeastHunt);
    addStateReset("day activities", [] { g_DayActivityState.clear(); });
}

}  // namespace client
