// Chat's and the market's services to the world's messages: the system chat channel, the
// viewed-player cache and the market's ingot line.
// Least form: the chat screen is not built: system lines are kept in a list; the viewed-player
// cache is a set of names; the details and the market line only log a line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "engine/node/Node.h"

namespace client {

// One chat line.
struct Chat_Msg_Data {
    int64_t FamilyID = 0;
    int64_t Type = 0;
    int64_t btGuider = 0;
    int64_t btIsFriend = 0;
    int64_t btLine = 0;
    int64_t btVipLv = 0;
    std::string szName;
    std::string szTargetName;
    std::string szChatMsg;
    int64_t dwSendTime = 0;
};
// Adds a line to the system chat channel.
void add_new_msg_Sys_p(const Chat_Msg_Data& line);
const std::vector<Chat_Msg_Data>& systemChatLines();

// Whether the viewed-player cache holds the player.
bool Get_Role_Data(const std::string& name);
void putRoleData(const std::string& name);
// Shows the viewed player's details.
void Check_Role_Detail(const std::string& name);

void UpdateUI_ConsignBuy_YB();

void resetSocialCalls();

// Least form: the consignment market is not built yet: it opens nothing.
engine::Node* UI_ConsignBuy();

// Least form: the chat window and the friend requests are not built yet; they open nothing.
engine::Node* UI_Chat_Main();
engine::Node* UI_Friends_ApplyWd();

}  // namespace client
