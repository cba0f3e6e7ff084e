// The main HUD's map button (a widget of the HUD's layout, bound with the other HUD buttons):
// a tap opens the map screen on the current map.
#pragma once

namespace client {

void MainHud_OpenMap();

}  // namespace client
