#include "client/social/RoleMenu.h"

#include "client/frame/FrameServices.h"
#include "engine/core/Log.h"

namespace client {
namespace {

std::vector<std::string> g_requests;

}  // namespace

void Open_Role_Relationship_OrderList(const std::string& name, std::optional<int>) {
    if (name == "系统") return;
    if (frameServices().mainRoleName() == name) return;
    engine::logDebug("social", "Open_Role_Relationship_OrderList ", name);
    g_requests.push_back(name);
}

const std::vector<std::string>& roleMenuRequests() { return g_requests; }
void UpdateUI_FriendsAndStranger() {}
void UpdateUI_OrderList_Army() {}
void UpdateUI_Remove_UnwelcomList() {}

void resetRoleMenu() { g_requests.clear(); }

}  // namespace client
