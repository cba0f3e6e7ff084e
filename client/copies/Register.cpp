#include "client/copies/Register.h"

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
    });
    addRichTextFunction(kRoomCallLink, roomCallLink);
    addRichTextFunction(kCopyRoomLink, copyRoomLink);
    addStateReset("new copies' entries used", resetNewMultiplyTimes);
    addStateReset("soul-banner room list", resetRoomList);
    addStateReset("soul-banner room screen", resetRoomScreen);
    addStateReset("room condition dialogs", resetRoomCreate);
}

}  // namespace client
