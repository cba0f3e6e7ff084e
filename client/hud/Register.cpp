#include "client/hud/Register.h"

#include <string>

#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/hud/AutoFight.h"
#include "client/hud/MainHud.h"
#include "client/hud/Settings.h"

namespace client {

void registerHud() {
    addModules("hud", [] {
        defineModule(std::string(kScreenModules) + "UI_SystemSet2", loadSettingsModule);
    });
    FrameServices& frame = frameServices();
    frame.musicOn = [] { return g_GetBasicSetings().music; };
    frame.soundEffectsOn = [] { return g_GetBasicSetings().soundEffect; };
    addStateReset("settings", resetSettingsModule);
    addStateReset("auto-fight", resetAutoFight);
    addStateReset("main HUD", [] { setPlayerHeadNode(nullptr); });
}

}  // namespace client
