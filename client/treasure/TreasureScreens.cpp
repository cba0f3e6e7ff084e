#include "client/treasure/TreasureScreens.h"

#include "client/treasure/TreasureTabs.h"

namespace client {

engine::Node* UI_DeployMain(std::function<void()>) { return nullptr; }

void resetWuXingScreens() {
    resetWuXingMainState();
    resetWuXingPropertyState();
    resetWuXingSkillState();
    resetSwallowState();
    resetSwallowItemState();
    resetEvolutionState();
    resetSpiritState();
    resetSublimationState();
    resetExtractionState();
    resetWuXingShopState();
}

}  // namespace client
