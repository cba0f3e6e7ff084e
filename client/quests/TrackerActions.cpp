#include "client/quests/TrackerActions.h"

#include "engine/core/Log.h"

namespace client {

namespace {
std::vector<FindRoadCall> g_calls;
}

void UIMission_FindRoad(int64_t row, bool fromSingleRow) {
    engine::logDebug("quests", "UIMission_FindRoad ", row, fromSingleRow ? " single" : "");
    g_calls.push_back({row, fromSingleRow});
}

const std::vector<FindRoadCall>& findRoadCalls() { return g_calls; }

void pushMainMission() { engine::logDebug("quests", "pushMainMission"); }

void resetTrackerActions() { g_calls.clear(); }

}  // namespace client
