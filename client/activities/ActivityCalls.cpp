/*
 * Sends command 9-13 with a default-constructed message and handles no reply here.
 */
#include "client/activities/ActivityCalls.h"

#include "about_quest.pb.h"
#include "client/frame/Commands.h"

namespace client {

void sendActMsg_QueryDayActivityQuit() { send_msg(make_cmd(9, 13), netData::stQueryDayActivityQuit()); }

}  // namespace client
