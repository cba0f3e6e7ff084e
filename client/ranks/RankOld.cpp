#include "client/ranks/RankOld.h"

#include <vector>

#include "about_logic_3.pb.h"
#include "client/frame/Registry.h"
#include "client/ranks/RankData.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "ranks";

struct OldBoard {
    // The own rank by type, by position in the last 22-7.
    std::vector<int64_t> ownRanks;
    int64_t countdown = 0;
    int64_t selected = -1;
    int shownType = Rank_Type::FightScore;
    bool open = false;
};
OldBoard& board() {
    static OldBoard b;
    return b;
}

}  // namespace

void CallBack_22_7(const netData::stQueryMyRank_Ret& msg) {
    std::vector<int64_t>& ranks = board().ownRanks;
    if (static_cast<size_t>(msg.ranks_size()) > ranks.size())
        ranks.resize(static_cast<size_t>(msg.ranks_size()), kRankNotRanked);
    for (int k = 0; k < msg.ranks_size(); ++k) {
        const int64_t rank = msg.ranks(k);
        ranks[static_cast<size_t>(k)] = rank == -1 ? kRankNotRanked : rank;
    }
    engine::logDebug(kTag, "22-7: own ranks of ", msg.ranks_size(), " types");
}

void CallBack_22_13(const netData::stRankFushTime& msg) { board().countdown = msg.cdtime(); }

int64_t Get_Rank_Index_Sel() { return board().selected; }

void Set_Rank_Index_Sel(int64_t rank) {
    board().selected = rank;
    FreshUI_Rank_Main();
}

void FreshUI_Rank_Main() {
    // Nothing opens the older window, so there are no rows to redraw.
    if (!board().open) return;
}

int64_t rankOldOwnRank(int type) {
    const auto& ranks = board().ownRanks;
    if (type < 0 || static_cast<size_t>(type) >= ranks.size()) return kRankNotRanked;
    return ranks[static_cast<size_t>(type)];
}
int64_t rankOldCountdown() { return board().countdown; }
int rankOldShownType() { return board().shownType; }

void loadRankOldModule() {
    registerHandler("CallBack_22_7", CallBack_22_7);
    registerHandler("CallBack_22_13", CallBack_22_13);
}

void resetRankOld() { board() = OldBoard{}; }

}  // namespace client
