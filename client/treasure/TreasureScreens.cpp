#include "client/treasure/TreasureScreens.h"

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

}  // namespace client
