#include "client/events/Register.h"

#include <string>

#include "client/events/EventFamilies.h"
#include "client/events/EventPreview.h"
#include "client/events/FestivalEvents.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/events/ServerRank.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerEvents() {
    declareMidAutumnTables();
    addModules("events", [] {
        // The family messages' handlers, bound by the route table's second batch.
        defineModule(std::string(kScreenModules) + "events/4-19", loadEventFamiliesModule);
        // The mid-autumn pages' modules bind their replies when they load, for the whole run.
        defineModule(std::string(kScreenModules) + "events/4-20", loadMidAutumnExchangeModule);
        defineModule(std::string(kScreenModules) + "events/4-21", loadMidAutumnRankModule);
        defineModule(std::string(kScreenModules) + "events/4-22", loadMidAutumnCardModule);
        defineModule(std::string(kScreenModules) + "events/4-24", loadForeShowModule);
    });
    addStateReset("event families", resetEventFamilies);
    addStateReset("merged-server events", resetMergeEvents);
    addStateReset("festival screen", resetFestivalActivity);
    addStateReset("mid-autumn screen", resetMidAutumnFestival);
    addStateReset("mid-autumn ranking", resetMidAutumnRank);
    addStateReset("mid-autumn cards", resetMidAutumnCards);
    addStateReset("server ranking", resetServerRank);
    addStateReset("event preview", resetForeShow);
}

}  // namespace client
