#include "client/treasure/TreasureScreens.h"
#include "engine/core/Log.h"

namespace client {
namespace {

int& updates() {
    static int n = 0;
    return n;
}

}  // namespace

void UpdateUI_WuXing_Property() { ++updates(); }
int wuXingPropertyUpdates() { return updates(); }
void resetTreasureScreens() { updates() = 0; }

engine::Node* UI_DeployMain(std::function<void()>) { return nullptr; }

engine::Node* UI_WuXingMain() {
    engine::logDebug("treasure", "UI_WuXingMain");
    return nullptr;
}

}  // namespace client
