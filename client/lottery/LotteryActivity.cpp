/*
 * Answers the prize-pool wheel's four calls without any screen: three write a debug line, the
 * close does nothing, and the opening call returns null, which its caller has to accept.
 */
#include "client/lottery/LotteryActivity.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Lottery_Activity(const netData::stLeftRedDot& msg) {
    engine::logDebug("lottery", "UI_Lottery_Activity with ", msg.infos_size(), " rows");
    return nullptr;
}

void g_update_LotteryDetailed(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("lottery", "g_update_LotteryDetailed row ", msg.subid());
}

void updateRedDot_Lottery(const std::vector<int64_t>& values) {
    engine::logDebug("lottery", "updateRedDot_Lottery ", values.size(), " rows");
}

void CloseUI_Lottery_Activity() {}

}  // namespace client
