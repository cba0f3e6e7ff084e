/*
 * Counts the calls of both refresh functions in one shared counter, which can be read and zeroed.
 */
#include "client/equip/RoleScreens.h"

namespace client {
namespace {

int& updates() {
    static int n = 0;
    return n;
}

}  // namespace

void UpdateUI_BagView_Role() { ++updates(); }
void update_property_node() { ++updates(); }
int roleScreenUpdates() { return updates(); }
void resetRoleScreens() { updates() = 0; }

}  // namespace client
