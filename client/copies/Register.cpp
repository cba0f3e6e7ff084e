#include "client/copies/Register.h"

#include "client/copies/RoomCalls.h"
#include "client/kit/KitServices.h"

namespace client {

void registerCopies() {
    addRichTextFunction(kRoomCallLink, roomCallLink);
    addRichTextFunction(kCopyRoomLink, copyRoomLink);
}

}  // namespace client
