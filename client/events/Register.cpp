#include "client/events/Register.h"

#include <string>

#include "client/events/DailyReset.h"
#include "client/events/EventData.h"
#include "client/events/EventFamilies.h"
#include "client/events/EventPreview.h"
#include "client/events/MergeEvents.h"
#include "client/events/OpenService.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"

namespace client {

void registerEvents() {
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
        // The daily reset's module takes the last screen place but one.
        defineModule(std::string(kScreenModules) + "events/4-23", loadDailyResetModule);
        defineModule(std::string(kScreenModules) + "events/4-24", loadForeShowModule);
    });
    attachCloseAll("CloseUI_OpenService_Activity", CloseUI_OpenService_Activity);
    addStateReset("event family flags", resetEventFamilies);
    addStateReset("server-wide event counters", [] {
        resetServerOAValues();
        resetEventTableIndex();
    });
    addStateReset("open-service screen", resetOpenService);
    addStateReset("merged-server events", resetMergeEvents);
    addStateReset("event preview", resetForeShow);
}

}  // namespace client
