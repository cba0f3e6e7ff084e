// The older leaderboard "总排行榜01": no screen opens it, but its two replies and its row
// selection are live. 22-7 keeps the main role's own rank in every ranking type, 22-13 the
// server's refresh cooldown as this window's countdown; neither shows anything.
#pragma once

#include <cstdint>

namespace netData {
class stQueryMyRank_Ret;
class stRankFushTime;
}  // namespace netData

namespace client {

// The own rank kept for a player not ranked, and for every type before the first 22-7.
inline constexpr int64_t kRankNotRanked = 999;

// 22-7: element k of ranks (from 0) is the own rank of type k, -1 stored as 999; types past
// the end of the list keep theirs.
void CallBack_22_7(const netData::stQueryMyRank_Ret& msg);
// 22-13: the countdown takes cdtime.
void CallBack_22_13(const netData::stRankFushTime& msg);

// The selected rank of the older window's rows, -1 for none; setting it redraws the rows of
// the shown page in place while the window is open.
int64_t Get_Rank_Index_Sel();
void Set_Rank_Index_Sel(int64_t rank);
void FreshUI_Rank_Main();

// What the module keeps (tests).
int64_t rankOldOwnRank(int type);
int64_t rankOldCountdown();
int rankOldShownType();

void loadRankOldModule();
void resetRankOld();

}  // namespace client
