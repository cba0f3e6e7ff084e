// Chat's and the market's services to the world's messages and the HUD: the system chat
// channel, the viewed-player cache (2-169), the market screen and its yuanbao line.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "about_logic_3.pb.h"
#include "client/items/ItemStore.h"
#include "client/social/ChatMain.h"
#include "client/world/Actors.h"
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

// The details of a player the player looked at (2-169), kept for the run.
struct Role_Detail {
    std::string szName;
    int64_t dwOnlyId = 0;
    int64_t dwTempId = 0;
    // "" without clan.
    std::string szClanName;
    int64_t sex = 0;
    // The worn equipment: dwBaseID, btBinding, btIndex and intenLev.
    std::vector<Item_Data> itemData;
    // Shaped like the main role's record for the development hub's role page.
    Actor_Data playerInfo;
};
using Role_Detail_Data = std::map<std::string, Role_Detail>;
// The viewed-player cache by name.
const Role_Detail_Data& Get_Role_Data();
const Role_Detail* Get_RoleData_byName(const std::string& name);
// Opens the development hub's role page on the cached player; 380047 without details.
void Check_Role_Detail(const std::string& name);
// 2-169: a viewed player's details; a cached name takes only its equipment and record.
void CallBack_2_169(const netData::stCretViewPlayerInfoRet& ret);

// The open market's yuanbao label rewritten from the main role's yb; nothing while closed.
void UpdateUI_ConsignBuy_YB();

void resetSocialCalls();
// The viewed-player cache emptied.
void resetRoleDetails();

// Opens the consignment market (ConsignBuy.h) and returns its root; nothing when it is open or
// refused (the server's feature switch, the function lock).
engine::Node* UI_ConsignBuy();

// Opens the friend-request window (FriendsApply.h) and returns its root; nothing when it is open
// or when auto-accept answered everything and closed it at once.
engine::Node* UI_Friends_ApplyWd();

}  // namespace client
