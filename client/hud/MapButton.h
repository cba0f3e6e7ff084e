// The main HUD's map button: a tap opens the map screen on the current map.
// Least form: the HUD does not draw the button yet; this is what its tap runs.
#pragma once

namespace client {

void MainHud_OpenMap();

}  // namespace client
