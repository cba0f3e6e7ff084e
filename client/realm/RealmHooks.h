// What the realm subsystem asks of the HUD, a higher layer: its red dots. The HUD installs the
// members when it registers; unset, nothing is shown.
#pragma once

#include <functional>

namespace client {

struct RealmHooks {
    // The realm levels' members.

    // The dreamland's members.
    // The HUD's dreamland tips, which 2-138 asks for once ten attempts have gathered.
    std::function<void()> checkIfOpenDreamlandTips = [] {};
};

RealmHooks& realmHooks();

}  // namespace client
