#include "client/activities/TreasureMap.h"

#include "client/frame/ScreenBuilder.h"
#include "engine/core/Log.h"

namespace client {
namespace {

int g_requests = 0;
int g_digStates[2] = {0, 0};

bool validSlot(int slot) { return slot == 1 || slot == 2; }

}  // namespace

engine::Node* getFindTreasureNode() { return nullptr; }
engine::Node* getBeginWaBaoNode() { return nullptr; }

bool treasureMapBusy() {
    constexpr int kDigProgressPart = 37404;
    engine::Node* dig = getBeginWaBaoNode();
    engine::Node* bar = dig ? FindWidByTag(dig, kDigProgressPart, "寻宝02") : nullptr;
    return getFindTreasureNode() || (bar && bar->isVisible());
}

engine::Node* UI_FindTreasure() {
    ++g_requests;
    engine::logDebug("activities", "UI_FindTreasure");
    return nullptr;
}

void setWaBaoState(int slot, int state) {
    if (!validSlot(slot)) {
        engine::logWarn("activities", "treasure map: no dig slot ", slot);
        return;
    }
    g_digStates[slot - 1] = state;
}

int getWaBaoState(int slot) { return validSlot(slot) ? g_digStates[slot - 1] : 0; }

int findTreasureRequests() { return g_requests; }
void resetTreasureMap() {
    g_requests = 0;
    g_digStates[0] = g_digStates[1] = 0;
}

}  // namespace client
