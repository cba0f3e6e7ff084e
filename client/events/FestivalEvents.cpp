/*
 * Answers the event family's calls with debug log lines alone: opening yields a null node, closing
 * has an empty body, and no state passes from one call to the next.
 */
#include "client/events/FestivalEvents.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_FestivalActivity(const netData::stLeftRedDot& msg) {
    engine::logDebug("events", "UI_FestivalActivity with ", msg.infos_size(), " rows");
    return nullptr;
}

void g_update_FestivalDetailed(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("events", "g_update_FestivalDetailed row ", msg.subid());
}

void updateRedDot_Festival(const std::vector<int64_t>& values) {
    engine::logDebug("events", "updateRedDot_Festival ", values.size(), " rows");
}

void CloseUI_FestivalActivity() {}

}  // namespace client
