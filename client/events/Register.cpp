#include "client/events/Register.h"

#include <string>

#include "client/events/EventFamilies.h"
#include "client/events/EventPreview.h"
#include "client/events/MergeEvents.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerEvents() {
    addModules("events", [] {
        // The family protocol's module takes the events' last screen place but one of the loader.
        defineModule(std::string(kScreenModules) + "events/4-23", loadEventFamiliesModule);
        defineModule(std::string(kScreenModules) + "events/4-24", loadForeShowModule);
    });
    addStateReset("merged-server events", resetMergeEvents);
    addStateReset("event preview", resetForeShow);
}

}  // namespace client
