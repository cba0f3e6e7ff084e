// The branch guide quests as the HUD's reminder slot reaches them.
// Least form: no guide-quest screen is built: opening one only logs the quest.
#pragma once

#include <cstdint>

namespace client {

// Opens the screen that serves the branch guide quest.
void PushYinDaoUI(int64_t questId);

}  // namespace client
