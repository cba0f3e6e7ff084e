// The ranking screens as the HUD's buttons open them (the family requests are EventOrders.h).
// Least form: the ranking screens do not open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/ranks/RankData.h"
#include "engine/node/Node.h"

namespace client {

// The spending and recharge rankings, and the server ranking of a board (12, 13).
engine::Node* UI_Rank_Shopping();
engine::Node* UI_Rank_Charge();
engine::Node* UI_ServerRank(int board);
// The ranking answers of types 21 and 22 with the main role's place, or nothing.
// Least form: the rankings are not built; the answers are dropped.
void UpdateUI_Rank_Charge(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);
void UpdateUI_Rank_Shopping(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);
// The mid-autumn ranking's answer of type 23 with the main role's place, or nothing.
// Least form: the mid-autumn ranking page is not built; the answer is dropped.
void UpdateUI_MidAutumnRank(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);

// The hook the pet and wing lists call as they close; it does nothing.
// Least form: the open-service screen it would refresh is not built.
void g_UpdateOpenService_Activity();

}  // namespace client
