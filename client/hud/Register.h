// The HUD's registration (called from client/app/): the settings module, and the player's sound
// switches for the frame and the kit.
#pragma once

namespace client {

void registerHud();

}  // namespace client
