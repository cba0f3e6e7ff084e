// The operating (recharge) event family's screen as the family protocol reaches it: opened by
// the family's 28-128, fed its rows' details and row dots, closed.
#pragma once

#include <cstdint>
#include <vector>

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

// The screen's root for PushUI; nothing when it is open.
// Least form: the operating screen is not built; it logs the call and opens nothing.
engine::Node* UI_Operating_Activity(const netData::stLeftRedDot& msg);
// Least form: the operating screen is not built; the detail is logged.
void g_update_OperatingDetailed(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the operating screen is not built; the rows with dots are logged.
void updateRedDot_Operating(const std::vector<int64_t>& values);
// Least form: the operating screen is not built, so there is nothing to close.
void CloseUI_Operating_Activity();

}  // namespace client
