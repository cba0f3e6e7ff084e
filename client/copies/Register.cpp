#include "client/copies/Register.h"

#include "client/copies/CopyHud.h"
#include "client/copies/CopyPopups.h"
#include "client/copies/NewMultiplyRule.h"
#include "client/copies/NewMultiplyTimes.h"
#include "client/copies/RoomCalls.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/KitServices.h"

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
    });
    addRichTextFunction(kRoomCallLink, roomCallLink);
    addRichTextFunction(kCopyRoomLink, copyRoomLink);
    addStateReset("new copies' entries used", resetNewMultiplyTimes);
    addStateReset("soul-banner room list", resetRoomList);
    addStateReset("soul-banner room screen", resetRoomScreen);
    addStateReset("room condition dialogs", resetRoomCreate);
    addStateReset("copy HUD and dice", resetCopyHud);
    addStateReset("copy popups", resetCopyPopups);
}

}  // namespace client
