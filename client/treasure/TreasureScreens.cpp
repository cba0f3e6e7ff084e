/*
 * Resets the treasure screens by calling each one's own reset in turn; a screen that gains state
 * needs its call here.
 */
#include "client/treasure/TreasureScreens.h"

#include "client/treasure/TreasureTabs.h"

namespace client {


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
