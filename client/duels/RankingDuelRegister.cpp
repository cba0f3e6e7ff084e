#include "client/duels/RankingDuelRegister.h"

#include "client/duels/DailyCounts.h"
#include "client/frame/StateReset.h"

namespace client {

void registerRankingDuel() {
    addStateReset("daily counts", resetDailyCounts);
}

}  // namespace client
