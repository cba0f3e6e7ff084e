// The better-treasure tip as the HUD's reminder slot reaches it.
// Least form: the replace popup is not built: the tip only takes the reminder away (through
// the hook the HUD installs) and logs the item.
#pragma once

#include <cstdint>
#include <functional>

namespace client {

// Takes the HUD's reminder of that treasure away and shows the replace popup for it.
void faBaoRepTipsNN(int64_t itemId);
// How the reminder goes away: the HUD installs UpdateKeyEvent_Tips(4, id, false).
std::function<void(int64_t itemId)>& betterTreasureReminderGone();

}  // namespace client
