#include "client/events/Register.h"

#include <string>

#include "client/events/EventData.h"
#include "client/events/EventFamilies.h"
#include "client/events/EventOrders.h"
#include "client/events/EventPreview.h"
#include "client/events/FestivalEvents.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/events/OpenService.h"
#include "client/events/OperatingEvents.h"
#include "client/events/OperatingPages.h"
#include "client/events/OperatingRanks.h"
#include "client/events/ServerRank.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"

namespace client {

void registerEvents() {
    declareMidAutumnTables();
    // The event rows and lines are indexed once per load; the counters start from the table.
    addDataModules([] {
        for (const char* table : {kEventRowTable, kEventLineTable, kServerOAValueTable}) {
            defineModule(std::string("src/config/") + table, [table] {
                declareEventTables();
                loadDataTable(table);
                resetEventTableIndex();
                resetServerOAValues();
            });
        }
    });
    addModules("events", [] {
        // The family protocol's module takes the events' first screen place of the loader.
        defineModule(std::string(kScreenModules) + "events/4-1", loadEventFamiliesModule);
        // The open-service screen keeps its state in its own statics; loading does nothing.
        defineModule(std::string(kScreenModules) + "events/4-2", [] {});
        // The operating screen registers the daily reset; the spend-rebate page binds its reply.
        defineModule(std::string(kScreenModules) + "events/4-10", loadOperatingModule);
        defineModule(std::string(kScreenModules) + "events/4-11", loadConsumeModule);
        defineModule(std::string(kScreenModules) + "events/4-12", loadRankEventsModule);
        // The mid-autumn pages' modules bind their replies when they load, for the whole run.
        defineModule(std::string(kScreenModules) + "events/4-20", loadMidAutumnExchangeModule);
        defineModule(std::string(kScreenModules) + "events/4-21", loadMidAutumnRankModule);
        defineModule(std::string(kScreenModules) + "events/4-22", loadMidAutumnCardModule);
        defineModule(std::string(kScreenModules) + "events/4-24", loadForeShowModule);
    });
    attachCloseAll("CloseUI_OpenService_Activity", CloseUI_OpenService_Activity);
    attachCloseAll("CloseUI_Operating_Activity", CloseUI_Operating_Activity);
    addStateReset("event family flags", resetEventFamilies);
    addStateReset("server-wide event counters", [] {
        resetServerOAValues();
        resetEventTableIndex();
    });
    addStateReset("open-service screen", resetOpenService);
    addStateReset("merged-server events", resetMergeEvents);
    addStateReset("festival screen", resetFestivalActivity);
    addStateReset("mid-autumn screen", resetMidAutumnFestival);
    addStateReset("mid-autumn ranking", resetMidAutumnRank);
    addStateReset("mid-autumn cards", resetMidAutumnCards);
    addStateReset("server ranking", resetServerRank);
    addStateReset("event preview", resetForeShow);
    addStateReset("operating event screen", resetOperatingEvents);
    addStateReset("operating event pages", resetOperatingPages);
    addStateReset("recharge and spending rankings", resetRankEvents);
}

}  // namespace client
