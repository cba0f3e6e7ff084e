/*
 * Clears what the formation screens remember between openings, by running each screen's own reset.
 */
#include "client/treasure/DeployScreens.h"

namespace client {

void resetDeployScreens() {
    resetDeployMainState();
    resetDeploySetupState();
    resetDeployUpgradeState();
    resetDeployMemberState();
    resetDeployPreviewState();
    resetDeployUpgradeOldState();
}

}  // namespace client
