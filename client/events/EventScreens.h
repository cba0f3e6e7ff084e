// The ranking screens as the HUD's buttons open them (the family requests are EventOrders.h).
// Least form: the ranking screens do not open.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The spending and recharge rankings, and the server ranking of a board (12, 13).
engine::Node* UI_Rank_Shopping();
engine::Node* UI_Rank_Charge();
engine::Node* UI_ServerRank(int board);

}  // namespace client
