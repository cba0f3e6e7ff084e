// The duels' services to the world's messages, the NPC clicks and the other subsystems: the
// not-enough-yuanbao dialog, the tournament's state and bracket request (TournamentCalls.cpp,
// TournamentBracket.cpp), the day's duel counts, the siege's next opening, the help lists'
// touch switch and the showcase's role model.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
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

// The duel challenges used today and the duel tries bought today (DailyCounts.cpp).
int64_t getDaohuUseTime();
int64_t getDaohuBuyTime();

// The help lists' touch switch that the duel help and the multiplayer rules popup both define
// (DaoHuInfo.h): the definition in force; empty before either module has loaded.
extern std::function<void(bool enabled)> CloseTouch_List;

// The server second at which the city siege opens next (SiegeMain.cpp).
int64_t Get_NextOpenTime();

// The duel showcase's role model (ActionPlayer.cpp), which the multiplayer rooms stand too:
// puts the looping animation "Role_Action/" + id + "/" + id + suffix + "/A" + direction, with
// its centre as anchor and owner as its owner key, into a new holder at (x, y) of parent at
// zOrder (a child of parent under the tag is removed first, and the holder takes the tag).
// shaderMode: 0 the plain look, 1 to 5 the pulsing outline of that colour, 6 to 10 of colour
// mode - 5, others unchanged. The part ("衣服", "武器", "翅膀L", "翅膀R") changes nothing.
// Returns the holder; nothing without a parent.
engine::Node* Action_Player(engine::Node* parent, int64_t animationId, int actionIndex, int direction,
                            const ActorKey& owner, float x, float y, int zOrder, const std::string& part,
                            int shaderMode, std::optional<int> tag);

}  // namespace client
