// What the equipment screens ask of the HUD above them: its red dots, the unlock table's flags
// and lock messages, and the operating events' hook that runs when the hub closes. The HUD
// installs the answers when it registers; until then each does nothing, and every function
// reads as open.
#pragma once

#include <functional>
#include <optional>

namespace client {

struct EquipHudHooks {
    // The dot of a HUD button (Function_Tips_Show).
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
    // Menu dot n on the main-menu button (set_tips_Bar).
    std::function<void(int n, bool on)> setTipsBar = [](int, bool) {};
    // The Learned flag of an entry of the unlock table (an id without an entry reads as open).
    std::function<bool(int function)> functionLearned = [](int) { return true; };
    // The msg of an entry of the unlock table, or nothing without an entry.
    std::function<std::optional<int>(int function)> functionMessage =
        [](int) -> std::optional<int> { return std::nullopt; };
    // g_UpdateOpenService_Activity of the operating events.
    std::function<void()> updateOpenServiceActivity = [] {};
};

EquipHudHooks& equipHudHooks();

}  // namespace client
