#include "client/activities/Register.h"

#include "client/activities/ActivityMsg.h"

namespace client {

void registerActivities() { registerActivityMsgModule(); }

}  // namespace client
