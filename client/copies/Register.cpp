#include "client/copies/Register.h"

#include "client/copies/CopyHud.h"
#include "client/copies/CopyPopups.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/NewCopyHud.h"
#include "client/copies/NewCopyList.h"
#include "client/copies/NewMultiReward.h"
#include "client/copies/NewMultiplyInfo.h"
#include "client/copies/NewMultiplyRule.h"
#include "client/copies/NewRoomScreen.h"
#include "client/copies/RoomCalls.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/KitServices.h"
#include "client/world/WorldHooks.h"

namespace client {

void registerCopies() {
    addModules("copies", [] {
        defineModule(kNewMultiplyRuleModule, loadNewMultiplyRuleModule);
        // The soul-banner lobby, room screen and condition dialogs take the first of the copies'
        // screen places.
        defineModule("res/UIEditor/Code/copies/4-1", registerRoomListHandlers);
        defineModule("res/UIEditor/Code/copies/4-2", registerRoomScreenHandlers);
        defineModule("res/UIEditor/Code/copies/4-3", registerRoomCreateHandlers);
        // The copy HUD with its dice and the re-entry prompt's messages.
        defineModule("res/UIEditor/Code/copies/4-4", registerCopyHudHandlers);
        // The new copies' fight HUD.
        defineModule("res/UIEditor/Code/copies/4-5", registerNewCopyHudHandlers);
        // The new copies' list and room screen.
        defineModule("res/UIEditor/Code/copies/4-6", registerNewCopyListHandlers);
        defineModule("res/UIEditor/Code/copies/4-7", registerNewRoomScreenHandlers);
    });
    addRichTextFunction(kRoomCallLink, roomCallLink);
    addRichTextFunction(kCopyRoomLink, copyRoomLink);
    addStateReset("soul-banner room list", resetRoomList);
    addStateReset("soul-banner room screen", resetRoomScreen);
    addStateReset("room condition dialogs", resetRoomCreate);
    addStateReset("copy HUD and dice", resetCopyHud);
    addStateReset("copy popups", resetCopyPopups);
    addStateReset("new copy list", resetNewCopyList);
    addStateReset("new copy room screen", resetNewRoomScreen);
    addStateReset("new copy HUD", resetNewCopyHud);
    addStateReset("new copy reward popup", resetNewMultiReward);
    addStateReset("copies' rules popup", resetNewMultiplyInfo);
    // The map switch opens the copy HUDs; the end of the switch opens the idle-map HUD.
    MapSwitchHooks& mapSwitch = mapSwitchHooks();
    mapSwitch.soulBannerHud = [] { return UI_Multiplayer_FuBen_Fighting(true, 1000); };
    mapSwitch.closeSoulBannerHud = CloseUI_Multiplayer_FuBen_Fighting;
    mapSwitch.newCopyHud = [] { return UI_NewMultiFuBen_Fight(1000); };
    mapSwitch.closeNewCopyHud = CloseUI_NewMultiFuBen_Fight;
    mapSwitch.idleMapHud = g_inMapGetExp;
    // The world's message reset clears the idle map's time.
    worldResetHooks().idleMapTime = [] { g_LeftTimeMap = 0; };
    // Monsters drop in on the new copies' maps.
    actorHooks().copyDropInMap = NewMultiFuBen_bMap;
    // The idle map's time restarts the copy HUD's countdown.
    worldMessageHooks().idleMapTime = [](int64_t secondsLeft) {
        g_LeftTimeMap = secondsLeft;
        if (g_LeftTimeMap >= 0) UpdateUI_Multiplayer_FuBen_Fighting();
    };
}

}  // namespace client
