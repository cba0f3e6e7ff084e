#include "client/activities/BeastHunt.h"

namespace client {
namespace {
int64_t beastSecondsLeft = 0;
}  // namespace

int64_t getQiShouDisTime() { return beastSecondsLeft; }
void setQiShouDisTime(int64_t seconds) { beastSecondsLeft = seconds; }

QiShouCounts& QiShou_Num() {
    static QiShouCounts counts;
    return counts;
}

}  // namespace client
