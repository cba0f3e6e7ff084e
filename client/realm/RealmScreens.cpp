#include "client/realm/RealmScreens.h"

namespace client {

// Not built yet: never open, nothing pending.
void CloseUI_JingJie_FuBen() {}
void CloseUI_DreamlandFuben() {}
void g_setBaseDataNil() {}
void setBoss(const ActorKey&) {}

namespace {
int dotChecks = 0;
}  // namespace

void Test_Able_To_Fight_JingJie() { ++dotChecks; }
int realmTrialDotChecks() { return dotChecks; }
void resetRealmTrialDotChecks() { dotChecks = 0; }

}  // namespace client
