// The mid-autumn event family's screen as the family protocol reaches it.
#pragma once

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

// Least form: the mid-autumn screen is not built; it logs the call and opens nothing.
engine::Node* UI_MidAutumnFestival(const netData::stLeftRedDot& msg);
// Least form: the mid-autumn screen is not built; the detail is logged.
void UpdateUI_MidAutumnFestival(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the mid-autumn screen is not built, so there is nothing to close.
void CloseUI_MidAutumnFestival();

}  // namespace client
