// The update screen: on screen from the end of the logo until the loader's last step, while
// the update check runs and then while the client loads its modules.
//
// The screen itself (progress, info text, error boxes) grows here with the hot update; so far
// it is the root that the update flow shows and that the start-up driver closes.
#pragma once

#include "engine/node/Node.h"

namespace client {

// Keeps root as the open update screen (the update flow has pushed it).
void setUpdateGameView(engine::Node* root);
// The open update screen, or null.
engine::Node* updateGameView();
// Removes the update screen; nothing when it is not open.
void cloaseUpdateGameView();

}  // namespace client
