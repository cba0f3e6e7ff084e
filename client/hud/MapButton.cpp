/*
 * Builds the current map's screen and pushes it onto the stack.
 */
#include "client/hud/MapButton.h"

#include "client/frame/ScreenStack.h"
#include "client/world/MapScreens.h"

namespace client {

void MainHud_OpenMap() { PushUI(UI_Map_Current()); }

}  // namespace client
