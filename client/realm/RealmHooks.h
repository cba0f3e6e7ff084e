// What the realm subsystem asks of the HUD, a higher layer: its red dots. The HUD installs the
// members when it registers; unset, nothing is shown.
#pragma once

#include <functional>

namespace client {

struct RealmHooks {
    // The realm levels' members.
    // Menu dot n on the main-menu button (set_tips_Bar).
    std::function<void(int n, bool on)> setTipsBar = [](int, bool) {};
    // The dot of a HUD button (Function_Tips_Show).
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
    // g_UpdateOpenService_Activity of the operating events, run as the realm screen closes.
    std::function<void()> updateOpenServiceActivity = [] {};

    // The dreamland's members.
    // The HUD's dreamland tips, which 2-138 asks for once ten attempts have gathered.
    std::function<void()> checkIfOpenDreamlandTips = [] {};
};

RealmHooks& realmHooks();

}  // namespace client
