// The tournament as the HUD's tournament button and battle-server reply reach it: whether the
// player may join now, and the close of the tournament main screen.
// Least form: no tournament screen is built: joining is only allowed once a test or a message
// says so, and the close only counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/duels/DuelReplay.h"
#include "engine/node/Node.h"

namespace client {

// Whether the player may enter the tournament now.
bool Return_TournamentsCanJoin();
// Set by the tournament's messages (the cross-server tournament, not built yet); tests set it now.
void setTournamentsCanJoin(bool can);
// Closes the tournament main screen if it is open; how often it was asked (tests).
void CloseUI_Tournaments_Main();
int tournamentMainCloses();
// Sends 30-10 stQueryCanJoinTournaments for the player's race area.
void SendMsg_30_10();
// The names of a match stage (0 to 4) and of a race round (0 to 6); " " for another round.
std::string Return_TournamentsMatchString(int64_t matchType);
std::string Return_TournamentsRaceString(int64_t raceType);
// The end-of-day prompt of the tournament map.
// Least form: the prompt is not built: it opens nothing and keeps its last texts (tests).
void UI_TournamentsTipsTwo(const std::string& matchText, const std::string& raceText);
std::optional<std::pair<std::string, std::string>> lastTournamentsTipsTwo();

// The tournament's bout result over the replay, with the replay's two fighters (left first).
// Least form: the result screen is not built: it opens nothing and keeps the fighters' names
// of its last call (tests).
engine::Node* UI_Tournaments_Win(const DuelPKFighter& me, const DuelPKFighter& enemy);
std::optional<std::pair<std::string, std::string>> lastTournamentsWin();

void resetTournamentCalls();

}  // namespace client
