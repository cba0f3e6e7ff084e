// The better-treasure tip as the HUD's reminder slot reaches it.
// Least form: the replace popup is not built: the tip only takes the reminder away (through
// the hook the HUD installs) and logs the item.
#pragma once

#include <cstdint>
#include <functional>

namespace client {

// Why the better-treasure check runs (the better-equipment check's values).
inline constexpr struct {
    int PickUp = 1;
    int LvUp = 2;
    int Login = 3;
} ENUM_FABAO_REP_SRC;

// Rescans the bag for treasures better than the worn ones.
// Least form: the rescan and its reminders are not built; the call is only logged.
void zhiBaoCanMosaic(int source);

// Takes the HUD's reminder of that treasure away and shows the replace popup for it.
void faBaoRepTipsNN(int64_t itemId);
// How the reminder goes away: the HUD installs UpdateKeyEvent_Tips(4, id, false).
std::function<void(int64_t itemId)>& betterTreasureReminderGone();

}  // namespace client
