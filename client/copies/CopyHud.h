// The in-copy HUD's countdown as the idle-map time message reaches it.
// Least form: the HUD is not built; the time left is kept and the restart only logs a line.
#pragma once

#include <cstdint>

namespace client {

// Seconds left on the idle map.
extern int64_t g_LeftTimeMap;
// Restarts the in-copy HUD's countdown from g_LeftTimeMap; nothing while the HUD is closed.
void UpdateUI_Multiplayer_FuBen_Fighting();

}  // namespace client
