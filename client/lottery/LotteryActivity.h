// The prize-pool wheel (event family 6) as the family protocol reaches it.
#pragma once

#include <cstdint>
#include <vector>

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

// Least form: the prize-pool wheel is not built; it logs the call and opens nothing.
engine::Node* UI_Lottery_Activity(const netData::stLeftRedDot& msg);
// Least form: the prize-pool wheel is not built; the detail is logged.
void g_update_LotteryDetailed(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the prize-pool wheel is not built; the rows with dots are logged.
void updateRedDot_Lottery(const std::vector<int64_t>& values);
// Least form: the prize-pool wheel is not built, so there is nothing to close.
void CloseUI_Lottery_Activity();

}  // namespace client
