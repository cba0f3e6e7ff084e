// The tournament as the HUD's tournament button and battle-server reply reach it: whether the
// player may join now, and the close of the tournament main screen.
// Least form: no tournament screen is built: joining is only allowed once a test or a message
// says so, and the close only counts.
#pragma once

namespace client {

// Whether the player may enter the tournament now.
bool Return_TournamentsCanJoin();
// Set by the tournament's messages (the duels subsystem, not built yet); tests set it now.
void setTournamentsCanJoin(bool can);
// Closes the tournament main screen if it is open; how often it was asked (tests).
void CloseUI_Tournaments_Main();
int tournamentMainCloses();
void resetTournamentCalls();

}  // namespace client
