#include "client/realm/RealmFight.h"

namespace client {

int64_t g_GetWuHunFightValue() { return 0; }
int64_t Get_MainRole_JingJieFV() { return 0; }

}  // namespace client
