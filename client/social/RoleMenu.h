// The player context menu opened on a player's name (the target frame's portrait, chat names).
// Least form: the menu is not built: each name it is asked for is kept (tests read them) with
// a log line; "系统" and the main role's own name are refused as the menu refuses them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace client {

void Open_Role_Relationship_OrderList(const std::string& name, std::optional<int> list = std::nullopt);
const std::vector<std::string>& roleMenuRequests();
// The open menus redrawn from the viewed-player cache.
void UpdateUI_FriendsAndStranger();
void UpdateUI_OrderList_Army();
void UpdateUI_Remove_UnwelcomList();
void resetRoleMenu();

}  // namespace client
