// What other subsystems call of the event screens: the rankings' answers as the leaderboards
// pass them on, and the hook the growth screens call as they close.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/ranks/RankData.h"

namespace client {

// The ranking answers of types 21 and 22 with the main role's place, or nothing.
// Least form: the rankings are not built; the answers are dropped.
void UpdateUI_Rank_Charge(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);
void UpdateUI_Rank_Shopping(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);
// The mid-autumn ranking's answer of type 23 with the main role's place, or nothing: the
// ranking page's rows and the role's place in them (MidAutumnEvents.h holds the page).
void UpdateUI_MidAutumnRank(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);

// Run as the skill overviews, formations, equipment development, realm, pets, titles and wings
// close; it does nothing.
void g_UpdateOpenService_Activity();

}  // namespace client
