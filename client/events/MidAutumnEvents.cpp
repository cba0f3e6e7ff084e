/*
 * Logs the opening message's row count and a detail's subid at debug level; opening returns a null
 * node, and closing has no effect.
 */
#include "client/events/MidAutumnEvents.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_MidAutumnFestival(const netData::stLeftRedDot& msg) {
    engine::logDebug("events", "UI_MidAutumnFestival with ", msg.infos_size(), " rows");
    return nullptr;
}

void UpdateUI_MidAutumnFestival(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("events", "UpdateUI_MidAutumnFestival row ", msg.subid());
}

void CloseUI_MidAutumnFestival() {}

}  // namespace client
