// The multiplayer-room requests that links in chat lines and notices lead to.
#pragma once

#include <string>

namespace client {

// Answers a room call: sends 28-87 stRoomAnswerCall {index, leadername in the server's code
// page}.
void Multiplayer_ZhaoHuan(int index, const std::string& leaderName);
// Asks to enter a multiplayer copy room: sends 28-197 stQueryEnterMulRoom {index, nCopyID}.
void SendMsg_28_197(int index, int copyId);

}  // namespace client
