#include "client/duels/Register.h"

#include "client/duels/ArenaSiegeRegister.h"
#include "client/duels/DailyCounts.h"
#include "client/duels/DaoHuInfo.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/RankingDuelRegister.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentHud.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerDuels() {
    addModules("duels", [] {
        defineModule(kDaoHuInfoModule, loadDaoHuInfoModule);
        defineModule(kDailyCountsModule, loadDailyCountsModule);
        defineModule(kTournamentsMsgModule, loadTournamentsMsgModule);
    });
    addStateReset("help list switch", [] { CloseTouch_List = nullptr; });
    addStateReset("cross-server mode", [] { SpanService = false; });
    addStateReset("duel points", resetDuelPoints);
    addStateReset("tournament state", resetTournamentCalls);
    addStateReset("tournament bracket", resetTournamentBracket);
    addStateReset("tournament lists", resetTournamentLists);
    addStateReset("tournament HUD", resetTournamentHud);
    registerRankingDuel();
    registerArenaAndSiege();
}

}  // namespace client
