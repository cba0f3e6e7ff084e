// What other subsystems call of the event screens: the rankings' answers as the leaderboards
// pass them on, the hook the growth screens call as they close, the go-to-feature jump and the
// rankings' openers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/ranks/RankData.h"
#include "engine/node/Node.h"

namespace client {

// The ranking answers of types 21 and 22 with the main role's place, or nothing: the
// recharge and spending rankings redraw their holders, own rank and header while open.
void UpdateUI_Rank_Charge(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);
void UpdateUI_Rank_Shopping(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);
// The mid-autumn ranking's answer of type 23 with the main role's place, or nothing: the
// ranking page's rows and the role's place in them (MidAutumnEvents.h holds the page).
void UpdateUI_MidAutumnRank(const std::vector<Rank_ListData>& rows, std::optional<int64_t> myRank);

// Run as the skill overviews, formations, equipment development, realm, pets, titles and wings
// close; it does nothing.
void g_UpdateOpenService_Activity();

// The go-to-feature jump (FunctionJump.cpp; its table is FunctionJump.h): acts on the function
// (sub: a tab or variant; absent or 0 counts as 1) and reports true.
// False, doing nothing, for an absent id, for an id below 500 that the unlock table does not
// hold, for a locked id below 500 (after its lock message), and for 1, 2, 21, 24 and every id
// the table does not name.
bool g_OpenFunctionByFunID(std::optional<int> funId, std::optional<int> sub = std::nullopt);

// The recharge and spending rankings (OperatingRanks.cpp).
engine::Node* UI_Rank_Charge();
engine::Node* UI_Rank_Shopping();

// The server-wide ranking of a family (ServerRank.cpp), switched off: returns nothing and does
// nothing.
engine::Node* UI_ServerRank(int family);

}  // namespace client
