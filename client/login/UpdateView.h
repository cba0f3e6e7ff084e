// The update screen: on screen from the end of the logo until the loader's last step, while
// the update check runs and then while the client loads its modules.
//
// The screen itself (progress, info text, error boxes) grows here with the hot update; so far
// it is the root that the update flow shows and that the start-up driver closes.
#pragma once

#include "client/frame/ScreenSlot.h"
#include "engine/node/Node.h"

namespace client {

// The update screen's slot: its layout "热更新", and its root while it is open.
ScreenSlot& updateGameViewSlot();
// How the update phase's screens look their widgets up (by the layout's name) and what they
// log of a missing control.
ScreenSlot::Options updateScreenOptions(const char* layout);

// Holds root as the open update screen without building it, for tests that stand their own
// in (the update flow opens its screen through the slot itself).
void setUpdateGameView(engine::Node* root);
// The open update screen, or null.
engine::Node* updateGameView();
// Removes the update screen; nothing when it is not open.
void cloaseUpdateGameView();

}  // namespace client
