/*
 * Sends the 28-191 room creation request, with the 64-bit fight score narrowed to the message's
 * 32-bit field.
 */
#include "client/copies/NewCopies.h"

#include "about_activities_4.pb.h"
#include "client/frame/Commands.h"

namespace client {

void Send_Msg_28_191(int64_t fightScore, int copyId) {
    netData::stQueryCreateMulRoom msg;
    msg.set_fightscore(static_cast<int32_t>(fightScore));
    msg.set_ncopyid(copyId);
    send_msg(make_cmd(28, 191), msg);
}

}  // namespace client
