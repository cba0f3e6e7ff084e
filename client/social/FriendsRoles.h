// The friends window's list items: the contact row ("好友界面02") showing one relation row
// with its unread dot and its menu button, and the talk line ("好友界面03") showing one private
// or system chat line. Each module keeps the array it was bound to, its template loaded once
// for the run and the rows made so far.
#pragma once

#include <optional>

#include "client/kit/ListViewPlus.h"
#include "engine/ui/Widget.h"

namespace client {

constexpr const char* kFriendsRoleLayout = "好友界面02";
constexpr int kFriendsRoleFrame = 90201, kFriendsRoleHighlight = 90202, kFriendsRoleDot = 90203,
              kFriendsRoleSysMark = 90204, kFriendsRoleSex = 90205, kFriendsRoleMenu = 90206,
              kFriendsRoleName = 90207, kFriendsRoleVip = 90208, kFriendsRoleSign = 90209;
constexpr const char* kFriendsTalkLayout = "好友界面03";
constexpr int kFriendsTalkFrame = 90301, kFriendsTalkOwn = 90302, kFriendsTalkOwnSex = 90303,
              kFriendsTalkOther = 90304, kFriendsTalkOtherSex = 90305, kFriendsTalkTagFrame = 90306,
              kFriendsTalkTag = 90307, kFriendsTalkText = 90308, kFriendsTalkTime = 90309;
// The signature popup over a contact row (the clan list's rich-text popup).
constexpr const char* kFriendsSignPopupLayout = "富文本界面02";
constexpr int kFriendsSignPopupText = 75502, kFriendsSignPopupTag = 90250;

ListView_ItemFUNs ListView_Friends_Role();
engine::Widget* UI_Friends_Role(int index, bool wrap);
void CloseUI_Friends_Role();
void SetDataUI_Friends_Role(const ListData& rows, std::optional<int> mode, std::optional<int> perRow,
                            std::optional<float> spacing);
// Refills row n from element n; false when that row has not been made.
bool UpdateUI_Friends_Role(int index);

ListView_ItemFUNs ListView_Friends_Talk();
engine::Widget* UI_Friends_Talk(int index, bool wrap);
void CloseUI_Friends_Talk();
void SetDataUI_Friends_Talk(const ListData& lines, std::optional<int> mode, std::optional<int> perRow,
                            std::optional<float> spacing);
bool UpdateUI_Friends_Talk(int index);

}  // namespace client
