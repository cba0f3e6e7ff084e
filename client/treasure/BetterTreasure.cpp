#include "client/treasure/BetterTreasure.h"

#include "engine/core/Log.h"

namespace client {

std::function<void(int64_t itemId)>& betterTreasureReminderGone() {
    static std::function<void(int64_t)> hook;
    return hook;
}

void zhiBaoCanMosaic(int source) { engine::logDebug("treasure", "zhiBaoCanMosaic ", source); }

void faBaoRepTipsNN(int64_t itemId) {
    if (const auto& gone = betterTreasureReminderGone()) gone(itemId);
    engine::logDebug("treasure", "faBaoRepTipsNN ", itemId);
}

}  // namespace client
