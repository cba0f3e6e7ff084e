// Chat's, the relations' and the market's services to the world's messages, the HUD and the
// other subsystems: the system chat channel, the viewed-player cache (2-169), the market
// screen and its yuanbao line, the chat window and its rows' speaker, the relation lists and
// requests, the friends' question and the player's context menu.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "about_logic_3.pb.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "engine/node/Node.h"
#include "engine/ui/Text.h"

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

// The speaker part of a chat line's row (ChatRow.cpp), shared by the chat window's rows and the
// HUD's chat strip: a VIP speaker on a channel that shows the mark gets it, with the name moved
// after it in bright orange; any other speaker's name sits at the start in the channel label's
// colour. The name is a plain label, never markup.
void drawChatSpeaker(engine::Text* name, engine::Node* vip, const Chat_Msg_Data& line,
                     bool vipMark, engine::Color3B labelColour);

// The friends' yes-or-no question (FriendsAsk.cpp). A kind of question: a number or a text, the
// two never equal.
using FriendsAskKind = std::variant<int64_t, std::string>;

// The dialog's root, or nothing: while it is open (the question is dropped), and when the
// kind's flag is on (onOk then runs at once).
engine::Node* UI_Friends_Ask(const std::string& richText, std::function<void()> onOk, const FriendsAskKind& kind);

// Entering the world asks for the four relation lists (FriendsList.cpp), whose answers (10-2)
// fill the relation store: sends 10-1 stRelationGetList four times, btType 0, 1, 2 and 3.
void Init_Friends_List_Group();

// The relation store (Relations.cpp). Sends the relation request 10-3 (type 0 a friend) for the name; a friend request also marks
// the name as requested in the player search.
void Applay_Add_Relationship(const std::string& name, int64_t onlyId, int type);

// Lookups over lists 0 to 3, each from its first row; the first row of the name answers.
int64_t get_sex_by_name(const std::string& name);     // 1 without a row
int64_t get_online_by_name(const std::string& name);  // 1 without a row
int64_t get_dwid_by_name(const std::string& name);    // 0 without a row

// Opens the friends window on a private talk with the name (the window's, FriendsCalls.cpp).
void Friends_CmtWith_Someone(const std::string& name);

// The player's context menu (RoleMenu.cpp): opens the menu of the name's relation (the list given, else its first list) and asks for its
// details; "系统" and the main role's own name open nothing.
void Open_Role_Relationship_OrderList(const std::string& name, std::optional<int> list = std::nullopt);

void resetRoleMenu();

// The chat window (ChatMain.cpp).
engine::Node* UI_Chat_Main();

}  // namespace client
