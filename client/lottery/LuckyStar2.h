// The lucky star 2 (event family 9) as the family protocol reaches it.
#pragma once

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

// Least form: the lucky star 2 is not built; it logs the call and opens nothing.
engine::Node* UI_LuckyStar2(const netData::stLeftRedDot& msg);
// Least form: the lucky star 2 is not built; the detail is logged.
void UpdateUI_LuckyStar2(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the lucky star 2 is not built, so there is nothing to close.
void CloseUI_LuckyStar2();

}  // namespace client
