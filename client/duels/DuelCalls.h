// The duels' services to the world's messages and NPC clicks: the not-enough-yuanbao dialog
// and the tournament's state and bracket request (TournamentCalls.cpp, TournamentBracket.cpp).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// The not-enough-yuanbao tip ("道湖争锋13"), or nothing while it is open: recharge (63851) opens
// the recharge screen and closes it, 53624 closes it.
engine::Node* UI_DaoHu_BuyTips_NoYb();
void CloseUI_DaoHu_BuyTips_NoYb();
// The tournament's match type (the name says time; 3: the peak) and the player's race area.
int64_t Return_TournamentsMatchTime();
int64_t Return_TournamentsRaceArea();
// A test seam: sets the match type and the race area as a 30-17 would (the tournament's
// handlers write the state themselves).
void setTournamentsStage(int64_t stage, int64_t raceArea);
// The bracket's shown match type (2 the group stage, 3 the peak).
void setCurMatchType(int64_t type);
int64_t curMatchType();
// How many bracket requests were sent since the reset (a test seam).
int bracketRequests();
// Asks for the bracket of an area (30-4; the own area without one), then 30-10.
void SendMsg_30_4(std::optional<int64_t> area = std::nullopt);

// The tournament state back to its start (the world's reset calls it with its own).
void resetDuelCalls();

// Shows or hides the tournament button 26765 under the HUD head's root.
void Tournaments_DisIcon(engine::Node* headRoot, bool visible);
// Asks for the city-siege master clan (7-36; SiegeMain.cpp).
void Order_WCZB();

}  // namespace client
