// The friends window and the relation store as the chat reaches them: private lines, the
// window's refresh and toast rule, and its inputs that the emoticon panel and the item picker
// feed.
// Least form: the friends window and the relation store are not built: private lines are kept
// in a list (tests read it); the window never opens, so it needs no toast and takes no input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/social/SocialCalls.h"
#include "engine/node/Node.h"

namespace client {

void add_new_msg_PRIVATE(const Chat_Msg_Data& line);
const std::vector<Chat_Msg_Data>& privateChatLines();

engine::Node* UI_Friends_Main();
void CloseUI_Friends_Main();
void UpdateUI_Friends_Main();
// Whether a new system line shows the friends window's toast.
bool isNeedTipsForFriends();
void Add_Img_Ani_Friends_Main(int n);
void Add_Item_Friend_Main(int64_t itemId, const std::string& name);

void resetFriendsCalls();

}  // namespace client
