#include "client/treasure/TreasureScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_WuXingMain() {}
void CloseUI_DeployMain() {}
void CloseUI_NewDeployUpgrade() {}
void CloseUI_setDeploySkill() {}
void CloseUI_DeployNextProperty() {}

}  // namespace client
