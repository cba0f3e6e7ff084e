#include "client/activities/BeastHunt.h"

#include "engine/core/Log.h"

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

engine::Node* UI_QiShou_Find() {
    engine::logDebug("activities", "UI_QiShou_Find");
    return nullptr;
}

}  // namespace client
