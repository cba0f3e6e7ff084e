#include "client/events/Register.h"

#include <string>

#include "client/events/EventPreview.h"
#include "client/events/MergeEvents.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerEvents() {
    addModules("events", [] {
        defineModule(std::string(kScreenModules) + "events/4-24", loadForeShowModule);
    });
    addStateReset("merged-server events", resetMergeEvents);
    addStateReset("event preview", resetForeShow);
}

}  // namespace client
