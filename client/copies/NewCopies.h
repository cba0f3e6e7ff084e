// The new multiplayer copies' screens as the soul-banner copy reaches them: the copy list
// (NewCopyList.h), the room screen (NewRoomScreen.h) and the fight HUD (NewCopyHud.h), and the
// room creation request.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

// The copies' table (declared by the instances), read for each new copy's row by its map id.
inline constexpr const char* kNewCopyTable = "mydb_InstanceInfo_tbl";

// The new copies' list screen, none while closed.
engine::Node* getNewMultiFuBen();
// The new copies' room screen, none while closed.
engine::Node* getNewMultiplayerNode();
// The new copies' fight HUD, none while closed.
engine::Node* getNewMultiFightNode();
// Closes the new copies' room screen, empties its slots and clears the has-room flag.
void CloseNewMultiplayer_HomeUI();
// The new copies' room screen's condition label shows the score; nothing while it is closed.
void UpdateUI_NewMultiplayer_FuBen_Home(int64_t score);
// Asks to create a room of a new copy: 28-191 stQueryCreateMulRoom {fightscore, ncopyid}.
void Send_Msg_28_191(int64_t fightScore, int copyId);

}  // namespace client
