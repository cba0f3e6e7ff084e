#include "client/events/Register.h"

#include <string>

#include "client/events/FestivalEvents.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerEvents() {
    declareMidAutumnTables();
    addModules("events", [] {
        // The mid-autumn pages' modules bind their replies when they load, for the whole run.
        defineModule(std::string(kScreenModules) + "events/4-20", loadMidAutumnExchangeModule);
        defineModule(std::string(kScreenModules) + "events/4-21", loadMidAutumnRankModule);
        defineModule(std::string(kScreenModules) + "events/4-22", loadMidAutumnCardModule);
    });
    addStateReset("merged-server events", resetMergeEvents);
    addStateReset("festival screen", resetFestivalActivity);
    addStateReset("mid-autumn screen", resetMidAutumnFestival);
    addStateReset("mid-autumn ranking", resetMidAutumnRank);
    addStateReset("mid-autumn cards", resetMidAutumnCards);
}

}  // namespace client
