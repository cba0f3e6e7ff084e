#include "client/social/FriendsCalls.h"

#include "engine/core/Log.h"

namespace client {
namespace {

std::vector<Chat_Msg_Data> g_private;

}  // namespace

void add_new_msg_PRIVATE(const Chat_Msg_Data& line) { g_private.push_back(line); }
const std::vector<Chat_Msg_Data>& privateChatLines() { return g_private; }

engine::Node* UI_Friends_Main() {
    engine::logDebug("social", "UI_Friends_Main");
    return nullptr;
}
void CloseUI_Friends_Main() {}
void UpdateUI_Friends_Main() {}
bool isNeedTipsForFriends() { return false; }
void Add_Img_Ani_Friends_Main(int) {}
void Add_Item_Friend_Main(int64_t, const std::string&) {}

void resetFriendsCalls() { g_private.clear(); }

}  // namespace client
