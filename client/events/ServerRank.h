// The server-wide rankings (families 12 and 13) as the HUD's buttons and the family protocol
// reach them.
#pragma once

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

// The server ranking of a board (12 recharge, 13 spending), for PushUI.
// Least form: the server ranking is not built; it logs the call and opens nothing.
engine::Node* UI_ServerRank(int board);
// Least form: the server ranking is not built; the detail is logged.
void UpdateUI_ServerRankTimeLabel(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the server ranking is not built, so there is nothing to close.
void CloseUI_ServerRank();

}  // namespace client
