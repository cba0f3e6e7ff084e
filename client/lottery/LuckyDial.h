// The lucky dial's open state as the HUD's event button reaches it.
// Least form: the dial is not built; only whether its event is open is kept.
#pragma once

namespace client {

// Records whether the lucky-dial event is open.
void g_ActivityIsOpen(bool open);
bool luckyDialOpen();
void resetLuckyDial();

}  // namespace client
