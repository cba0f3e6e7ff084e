#include "client/events/ServerRank.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_ServerRank(int board) {
    engine::logDebug("events", "UI_ServerRank ", board);
    return nullptr;
}

void UpdateUI_ServerRankTimeLabel(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("events", "UpdateUI_ServerRankTimeLabel row ", msg.subid());
}

void CloseUI_ServerRank() {}

}  // namespace client
