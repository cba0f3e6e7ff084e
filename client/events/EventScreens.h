// The ranking screens as the HUD's buttons open them (the family requests are EventOrders.h).
// Least form: the spending and recharge rankings do not open.
#pragma once

#include "client/events/ServerRank.h"
#include "engine/node/Node.h"

namespace client {

// The spending and recharge rankings.
engine::Node* UI_Rank_Shopping();
engine::Node* UI_Rank_Charge();

// The hook the pet and wing lists call as they close; it does nothing.
// Least form: the open-service screen it would refresh is not built.
void g_UpdateOpenService_Activity();

}  // namespace client
