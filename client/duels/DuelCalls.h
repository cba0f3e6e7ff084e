// The duels' services to the world's messages and NPC clicks: the not-enough-yuanbao dialog
// and the tournament bracket.
// Least form: the tournament button is only logged; the screens are not
// built: the stage and the race area are kept (0 until set), the bracket's match type is kept
// and the request is only counted and logged, not sent.
#pragma once

#include <cstdint>
#include "engine/node/Node.h"

namespace client {

// The not-enough-yuanbao tip ("道湖争锋13"), or nothing while it is open: recharge (63851) opens
// the recharge screen and closes it, 53624 closes it.
engine::Node* UI_DaoHu_BuyTips_NoYb();
void CloseUI_DaoHu_BuyTips_NoYb();
// The tournament stage (3: the peak) and the player's race area.
int64_t Return_TournamentsMatchTime();
int64_t Return_TournamentsRaceArea();
// Set by the tournament's messages (the cross-server tournament, not built yet); tests set it now.
void setTournamentsStage(int64_t stage, int64_t raceArea);
void setCurMatchType(int64_t type);
int64_t curMatchType();
int bracketRequests();
// Asks for the bracket of an area (30-4).
void SendMsg_30_4(int64_t area);

void resetDuelCalls();

// Shows or hides the HUD's tournament button 26765.
void Tournaments_DisIcon(engine::Node* hud, bool shown);
// Asks for the city-siege master clan (7-36; SiegeMain.cpp).
void Order_WCZB();

}  // namespace client
