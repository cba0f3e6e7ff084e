#include "client/social/FriendsCalls.h"

#include "client/social/Relations.h"
#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Friends_Main() {
    engine::logDebug("social", "UI_Friends_Main");
    return nullptr;
}
void CloseUI_Friends_Main() {}
void UpdateUI_Friends_Main() {}
std::optional<bool> GetVisibleUI_Friends_Main() { return std::nullopt; }
int friendsMainShownPage() { return 3; }
void Friends_Main_SetPageSlot(int) {}
void Friends_Set_RightPage(int, const std::string&) {}
std::pair<int, std::string> Get_FriendsData_NowPageAndName() { return {3, std::string()}; }
void friendsMainRedrawList(int) {}
bool UpdateUI_Friends_Role(int) { return false; }
bool isNeedTipsForFriends() { return false; }
void Add_Img_Ani_Friends_Main(int) {}
void Add_Item_Friend_Main(int64_t, const std::string&) {}
void Friends_CmtWith_Someone(const std::string&) {}

}  // namespace client
