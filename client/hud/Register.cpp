#include "client/hud/Register.h"

#include <string>

#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoFightSettings.h"
#include "client/hud/BuffView.h"
#include "client/hud/CombatHud.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudButtons.h"
#include "client/hud/HudValues.h"
#include "client/hud/MainHud.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/PlayerRelation.h"
#include "client/hud/Settings.h"
#include "client/skills/AutoFightButton.h"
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
        .showOtherPets = [] { return g_GetBasicSetings().showPet; },
        .playerRelation = g_palyer_relation,
        .interruptAutoAttack = InterruptAutoAttack,
        .showSpecialEffects = [] { return g_GetBasicSetings().specialEffects; },
        .stopAutoFight = [] { AutoFight_IsClose(); },
        .updateAutoFightBtn = UpdateAutoFightBtn,
        .activityVisible = g_SetActivityVisible,
        .autoFightMap = g_AutoFight_Map,
        .updatePlayerHead = UpdateUI_Player_Head,
        .clanHelpAble = UI_Player_Head_SetHelpAble,
        .isAutoFight = GetIsAutoFight,
    };
    WorldHudHooks& fights = worldHudHooks();
    fights.numDisplay = Player_NumDisplay;
    fights.fullScreenBeenAttack = UI_FullScreenBeenAttack;
    fights.reviveViewNew = UI_ReviveViewNew;
    fights.closeReviveMask = CloseUI_ReviveView_Mask;
    fights.updatePKModel = Update_PKModel;
    installHudValueHooks();
    addStateReset("hud values", resetHudValues);
    worldHudHooks().autoFight = AutoFight;
    addStateReset("settings", resetSettingsModule);
    addStateReset("auto-fight", resetAutoFight);
    addStateReset("fight display", resetCombatHud);
    fights.updateBuffView = [] {
        if (CBuffView* strip = Get_UI_Player_BuffView()) strip->update();
    };
    addStateReset("main HUD", [] {
        resetMainHud();
        resetPlayerHead();
        resetExpBar();
        resetMainUi();
        resetHudButtons();
        resetFunctionMenu();
        resetAutoFightSettings();
    });
}

}  // namespace client
