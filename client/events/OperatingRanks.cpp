#include "client/events/OperatingRanks.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Rank_Shopping() {
    engine::logDebug("events", "UI_Rank_Shopping");
    return nullptr;
}

engine::Node* UI_Rank_Charge() {
    engine::logDebug("events", "UI_Rank_Charge");
    return nullptr;
}

void g_update_ChargeDetailed(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("events", "g_update_ChargeDetailed row ", msg.subid());
}

void g_getPlayerSpendInfo(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("events", "g_getPlayerSpendInfo row ", msg.subid());
}

void CloseUI_Rank_Charge() {}
void CloseUI_Rank_Shopping() {}

}  // namespace client
