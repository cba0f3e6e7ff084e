#include "client/instances/InstanceScreens.h"

namespace client {

// These screens are not built yet, so neither is ever open and closing has nothing to do;
// each screen's module takes its close function over when it is built.
void CloseUI_ChallengeBoss() {}
void CloseUI_YZ_Land() {}

bool g_ChallengeBossInit = false;
bool g_YZLandInit = false;

void g_ClearChallengeBossInit() { g_ChallengeBossInit = false; }
void g_ClearYZLandInit() { g_YZLandInit = false; }

}  // namespace client
