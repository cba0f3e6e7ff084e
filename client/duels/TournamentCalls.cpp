#include "client/duels/TournamentCalls.h"

namespace client {
namespace {

bool g_canJoin = false;
int g_closes = 0;

}  // namespace

bool Return_TournamentsCanJoin() { return g_canJoin; }
void setTournamentsCanJoin(bool can) { g_canJoin = can; }
void CloseUI_Tournaments_Main() { ++g_closes; }
int tournamentMainCloses() { return g_closes; }
void resetTournamentCalls() {
    g_canJoin = false;
    g_closes = 0;
}

}  // namespace client
