#include "client/copies/RoomCalls.h"

#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"

namespace client {

void Multiplayer_ZhaoHuan(int index, const std::string& leaderName) {
    netData::stRoomAnswerCall msg;
    msg.set_index(index);
    msg.set_leadername(Return_ASC(leaderName));
    send_msg(make_cmd(28, 87), msg);
}

void SendMsg_28_197(int index, int copyId) {
    netData::stQueryEnterMulRoom msg;
    msg.set_index(index);
    msg.set_ncopyid(copyId);
    send_msg(make_cmd(28, 197), msg);
}

}  // namespace client
