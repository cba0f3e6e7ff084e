// The friends window as the relation store and the chat reach it: whether it is open, its shown
// page and open contact, its redraws, its toast rule, and its inputs that the emoticon panel
// and the item picker feed.
// Least form: the window is not built: it never opens, so it shows no page or contact, needs
// no toast and takes no input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_Friends_Main();
void CloseUI_Friends_Main();
void UpdateUI_Friends_Main();
std::optional<bool> GetVisibleUI_Friends_Main();
// The shown page: 0 friends, 1 blacklist, 2 enemies, 3 recent contacts.
int friendsMainShownPage();
void Friends_Main_SetPageSlot(int page);
// Opens a contact from a list; (0, "") clears the selection.
void Friends_Set_RightPage(int list, const std::string& name);
// (the list the open contact came from, the open contact).
std::pair<int, std::string> Get_FriendsData_NowPageAndName();
// The list view redrawn when the window shows that list.
void friendsMainRedrawList(int list);
// Refills row n of the shown contact list.
bool UpdateUI_Friends_Role(int index);
// Whether a new system line shows the friends window's toast.
bool isNeedTipsForFriends();
void Add_Img_Ani_Friends_Main(int n);
void Add_Item_Friend_Main(int64_t itemId, const std::string& name);

}  // namespace client
