#include "client/treasure/TreasureScreens.h"

namespace client {

engine::Node* UI_DeployMain(std::function<void()>) { return nullptr; }

void resetWuXingScreens() {
    resetWuXingMainState();
    resetWuXingPropertyState();
    resetWuXingSkillState();
}

}  // namespace client
