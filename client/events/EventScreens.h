// The operating events as the HUD's buttons reach them: asking for an event family and the
// ranking screens.
// Least form: the family request is only logged and the ranking screens do not open.
#pragma once

#include "engine/node/Node.h"

namespace client {

// Asks for the events of a family (1 open-server, 2 operating, 3 merged-server, 6 lottery,
// 9 lucky star 2, 10 festival).
void g_OrderActivity(int family);
// The spending and recharge rankings, and the server ranking of a board (12, 13).
engine::Node* UI_Rank_Shopping();
engine::Node* UI_Rank_Charge();
engine::Node* UI_ServerRank(int board);

}  // namespace client
