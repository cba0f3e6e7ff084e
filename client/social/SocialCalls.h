// Chat's and the market's services to the world's messages and the HUD: the system chat
// channel, the viewed-player cache, the market screen and its yuanbao line.
// Least form: the viewed-player cache is a set of names; the details only log a line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/social/ChatMain.h"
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
    // Seconds since 1970 (UTC).
    int64_t dwSendTime = 0;
    // The speaker's role id; absent on the client's own lines.
    std::optional<int64_t> dwSrcOnlyId;
};
// Keeps a line as a system line ("系统"), without the friends window's toast.
void add_new_msg_Sys_p(const Chat_Msg_Data& line);
// The system history, oldest first.
const std::vector<Chat_Msg_Data>& systemChatLines();

// Whether the viewed-player cache holds the player.
bool Get_Role_Data(const std::string& name);
void putRoleData(const std::string& name);
// Shows the viewed player's details.
void Check_Role_Detail(const std::string& name);

// The open market's yuanbao label rewritten from the main role's yb; nothing while closed.
void UpdateUI_ConsignBuy_YB();

void resetSocialCalls();

// Opens the consignment market (ConsignBuy.h) and returns its root; nothing when it is open or
// refused (the server's feature switch, the function lock).
engine::Node* UI_ConsignBuy();

// Opens the friend-request window (FriendsApply.h) and returns its root; nothing when it is open
// or when auto-accept answered everything and closed it at once.
engine::Node* UI_Friends_ApplyWd();

}  // namespace client
