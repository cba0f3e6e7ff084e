// The multiplayer-room requests that links in chat lines and notices lead to.
#pragma once

#include <string>

namespace client {

// Answers a room call: sends 28-87 stRoomAnswerCall {index, leadername in the server's code
// page}.
void Multiplayer_ZhaoHuan(int index, const std::string& leaderName);
// Asks to enter a multiplayer copy room: sends 28-197 stQueryEnterMulRoom {index, nCopyID}.
void SendMsg_28_197(int index, int copyId);

// The rich-text function links that lead here, with their arguments as the link carries them,
// split at "|": "招魂幡" (room index, leader name) answers the room call, "多人副本" (room
// index, copy id) asks to enter the room. Arguments that do not read are logged.
inline constexpr const char* kRoomCallLink = "招魂幡";
inline constexpr const char* kCopyRoomLink = "多人副本";
void roomCallLink(const std::string& arguments);
void copyRoomLink(const std::string& arguments);

}  // namespace client
