#include "client/activities/TreasureMap.h"

#include "engine/core/Log.h"

namespace client {
namespace {

int g_requests = 0;

}  // namespace

engine::Node* getFindTreasureNode() { return nullptr; }
engine::Node* getBeginWaBaoNode() { return nullptr; }

engine::Node* UI_FindTreasure() {
    ++g_requests;
    engine::logDebug("activities", "UI_FindTreasure");
    return nullptr;
}

int findTreasureRequests() { return g_requests; }
void resetTreasureMap() { g_requests = 0; }

}  // namespace client
