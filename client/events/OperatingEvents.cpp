#include "client/events/OperatingEvents.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Operating_Activity(const netData::stLeftRedDot& msg) {
    engine::logDebug("events", "UI_Operating_Activity with ", msg.infos_size(), " rows");
    return nullptr;
}

void g_update_OperatingDetailed(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("events", "g_update_OperatingDetailed row ", msg.subid());
}

void updateRedDot_Operating(const std::vector<int64_t>& values) {
    engine::logDebug("events", "updateRedDot_Operating ", values.size(), " rows");
}

void CloseUI_Operating_Activity() {}

}  // namespace client
