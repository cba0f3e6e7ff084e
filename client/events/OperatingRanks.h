// The player recharge and spending rankings (families 7 and 8) as the HUD's buttons and the
// family protocol reach them.
#pragma once

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

// The rankings' roots for PushUI.
// Least form: the ranking screens are not built; they log the call and open nothing.
engine::Node* UI_Rank_Shopping();
// Least form: the ranking screens are not built; they log the call and open nothing.
engine::Node* UI_Rank_Charge();
// The rankings' 28-130 details.
// Least form: the recharge ranking is not built; the detail is logged.
void g_update_ChargeDetailed(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the spending ranking is not built; the detail is logged.
void g_getPlayerSpendInfo(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the recharge ranking is not built, so there is nothing to close.
void CloseUI_Rank_Charge();
// Least form: the spending ranking is not built, so there is nothing to close.
void CloseUI_Rank_Shopping();

}  // namespace client
