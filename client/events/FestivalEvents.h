// The festival event family's screen as the family protocol reaches it.
#pragma once

#include <cstdint>
#include <vector>

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

// Least form: the festival screen is not built; it logs the call and opens nothing.
engine::Node* UI_FestivalActivity(const netData::stLeftRedDot& msg);
// Least form: the festival screen is not built; the detail is logged.
void g_update_FestivalDetailed(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the festival screen is not built; the rows with dots are logged.
void updateRedDot_Festival(const std::vector<int64_t>& values);
// Least form: the festival screen is not built, so there is nothing to close.
void CloseUI_FestivalActivity();

}  // namespace client
