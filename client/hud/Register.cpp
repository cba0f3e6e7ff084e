#include "client/hud/Register.h"

#include "client/frame/FrameServices.h"
#include "client/hud/Settings.h"

namespace client {

void registerHud() {
    FrameServices& frame = frameServices();
    frame.musicOn = [] { return g_GetBasicSetings().music; };
    frame.soundEffectsOn = [] { return g_GetBasicSetings().soundEffect; };
}

}  // namespace client
