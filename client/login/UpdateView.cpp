/*
 * Keeps the update screen's root in one ScreenSlot, made on first use, so that the calls that
 * hold, return and close the screen all act on the same root.
 */
#include "client/login/UpdateView.h"

#include <string>

#include "client/login/UpdateScreen.h"

namespace client {

ScreenSlot::Options updateScreenOptions(const char* layout) {
    return {.logTag = "update",
            .namedLookups = true,
            .missing = SlotMissingLine::layoutHasNo(layout, "control")};
}

ScreenSlot& updateGameViewSlot() {
    static ScreenSlot slot(kUpdateLayout, updateScreenOptions(kUpdateLayout));
    return slot;
}

void setUpdateGameView(engine::Node* view) { updateGameViewSlot().hold(view); }

engine::Node* updateGameView() { return updateGameViewSlot().root(); }

void cloaseUpdateGameView() { updateGameViewSlot().close(); }

}  // namespace client
