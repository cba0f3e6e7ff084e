// The lottery screens as the world's NPC clicks, the formation screen, the item tips and the
// talisman lottery's messages reach them: the blessing screen, the talisman lottery's pages
// (draw, results, melting, exchange) and the board game.
// Least form: the board game is at level 1, its request is only logged and its screen does not
// open.
#pragma once

#include <cstdint>
#include <vector>

#include "client/lottery/Blessing.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/FaBaoRewards.h"
#include "engine/node/Node.h"

namespace client {

// The board game's level (1 until the board game says otherwise). The board game's messages
// (the lottery subsystem, not built yet) set it; tests do now.
int64_t getZillionaireLevel();
void setZillionaireLevel(int64_t level);
// Asks for the board (27-1).
void SendMsg_27_1();
// The board game screen.
engine::Node* UI_Activity_Zillionaire();
// Least form: the board game screen is not built, so there is nothing to close.
void CloseUI_Activity_Zillionaire();

}  // namespace client
