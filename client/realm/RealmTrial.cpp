#include "client/realm/RealmTrial.h"

namespace client {
namespace {
int dotChecks = 0;
}  // namespace

void Test_Able_To_Fight_JingJie() { ++dotChecks; }
int realmTrialDotChecks() { return dotChecks; }
void resetRealmTrialDotChecks() { dotChecks = 0; }

}  // namespace client
