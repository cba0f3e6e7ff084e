#include "client/social/SocialCalls.h"

#include <set>

#include "client/social/ChatFiling.h"
#include "engine/core/Log.h"

namespace client {
namespace {

std::set<std::string> g_viewed;

}  // namespace

bool Get_Role_Data(const std::string& name) { return g_viewed.count(name) != 0; }
void putRoleData(const std::string& name) { g_viewed.insert(name); }
void Check_Role_Detail(const std::string& name) {
    engine::logDebug("social", "Check_Role_Detail ", name);
}
void resetSocialCalls() {
    resetChatFiling();
    g_viewed.clear();
}

}  // namespace client
