
/*
 * Rates the bonuses stored in the realm state with realmPower.
 */
#include "client/realm/RealmData.h"

namespace client {

int64_t Get_MainRole_JingJieFV() { return realmPower(realmState().reached); }

}  // namespace client
