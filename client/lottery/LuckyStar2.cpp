/*
 * Only writes debug lines with the row count or the subid and keeps no state; the opening call
 * returns a null node.
 */
#include "client/lottery/LuckyStar2.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_LuckyStar2(const netData::stLeftRedDot& msg) {
    engine::logDebug("lottery", "UI_LuckyStar2 with ", msg.infos_size(), " rows");
    return nullptr;
}

void UpdateUI_LuckyStar2(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("lottery", "UpdateUI_LuckyStar2 row ", msg.subid());
}

void CloseUI_LuckyStar2() {}

}  // namespace client
