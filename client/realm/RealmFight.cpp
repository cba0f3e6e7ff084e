#include "client/realm/RealmFight.h"

namespace client {

int64_t Get_MainRole_JingJieFV() { return 0; }

}  // namespace client
