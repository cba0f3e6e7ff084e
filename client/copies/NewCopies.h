// The new multiplayer copies' screens as the soul-banner copy reaches them: the copy list, the
// room screen and the fight HUD, and the room creation request.
// Least form: none of the three screens is built; each root is none, they never open, and the
// room screen's condition update draws nothing.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

// The new copies' list screen, none while closed.
engine::Node* getNewMultiFuBen();
// The new copies' room screen, none while closed.
engine::Node* getNewMultiplayerNode();
// The new copies' fight HUD, none while closed.
engine::Node* getNewMultiFightNode();
// The new copies' room screen's condition label shows the score; nothing while it is closed.
void UpdateUI_NewMultiplayer_FuBen_Home(int64_t score);
// Asks to create a room of a new copy: 28-191 stQueryCreateMulRoom {fightscore, ncopyid}.
void Send_Msg_28_191(int64_t fightScore, int copyId);

}  // namespace client
