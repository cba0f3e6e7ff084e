// The realm trial's red dot, which the world refreshes when the main role's name, level or
// realm changes.
// Least form: there is no red dot yet; the refreshes asked for are only counted.
#pragma once

namespace client {

// Refreshes the realm trial's red dot from the main role's level.
void Test_Able_To_Fight_JingJie();
// How often it was asked for since the last reset (tests).
int realmTrialDotChecks();
void resetRealmTrialDotChecks();

}  // namespace client
