/*
 * Keeps two global flags, false at start, each with a function clearing it.
 */
#include "client/instances/InstanceScreens.h"

namespace client {

bool g_ChallengeBossInit = false;
bool g_YZLandInit = false;

void g_ClearChallengeBossInit() { g_ChallengeBossInit = false; }
void g_ClearYZLandInit() { g_YZLandInit = false; }

}  // namespace client
