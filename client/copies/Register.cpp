#include "client/copies/Register.h"

#include "client/copies/NewMultiplyRule.h"
#include "client/copies/NewMultiplyTimes.h"
#include "client/copies/RoomCalls.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/KitServices.h"

namespace client {

void registerCopies() {
    addModules("copies", [] { defineModule(kNewMultiplyRuleModule, loadNewMultiplyRuleModule); });
    addRichTextFunction(kRoomCallLink, roomCallLink);
    addRichTextFunction(kCopyRoomLink, copyRoomLink);
    addStateReset("new copies' entries used", resetNewMultiplyTimes);
}

}  // namespace client
