#include "client/hud/Register.h"

#include <string>

#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/hud/AutoFight.h"
#include "client/hud/MainHud.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/PlayerRelation.h"
#include "client/hud/Settings.h"
#include "client/world/HudHooks.h"

namespace client {

void registerHud() {
    addModules("hud", [] {
        defineModule(std::string(kScreenModules) + "UI_SystemSet2", loadSettingsModule);
    });
    FrameServices& frame = frameServices();
    frame.musicOn = [] { return g_GetBasicSetings().music; };
    frame.soundEffectsOn = [] { return g_GetBasicSetings().soundEffect; };
    worldHudHooks() = {
        .playerHead = UI_Player_Head,
        .autoAddBM = AutoAddBM,
        .closeComboKill = CloseUI_ComboKill,
        .closeIdleExpMarkers =
            [] {
                CloseUI_BubblePoint();
                CloseUI_BubblePoint1();
            },
        .setMapName = SetMapName,
        .selectUI = MainUi_selectUI,
        .uiType = MainUi_getUIType,
        // A screen bound to the map is pushed as any other.
        .pushBindMap = [](engine::Node* screen) { PushUI(screen); },
        .bossOptimize = Boss_optimize,
        .tournamentsIcon = PlayerHead_TournamentsIconDisplay,
        .expPending = [] { return !Exp_LastChange().empty(); },
        .displayExp = Display_Exp_InSec,
        .missionAniUpdate = PlayerHead_MissionAniUpdate,
        .addArrow = PlayerHead_AddArrow,
        .showOtherPlayers = [] { return g_GetBasicSetings().showPlayer; },
        .showOtherWings = [] { return g_GetBasicSetings().wings; },
        .playerRelation = g_palyer_relation,
        .interruptAutoAttack = InterruptAutoAttack,
    };
    worldHudHooks().isAutoFight = GetIsAutoFight;
    worldHudHooks().autoFight = AutoFight;
    addStateReset("settings", resetSettingsModule);
    addStateReset("auto-fight", resetAutoFight);
    addStateReset("main HUD", [] {
        setPlayerHeadNode(nullptr);
        resetPlayerHead();
    });
}

}  // namespace client
