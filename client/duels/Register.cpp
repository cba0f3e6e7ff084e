#include "client/duels/Register.h"

#include "client/duels/ArenaSiegeRegister.h"
#include "client/duels/DailyCounts.h"
#include "client/duels/DaoHuInfo.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/RankingDuelRegister.h"
#include "client/duels/SiegeFight.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentHud.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemStoreHooks.h"
#include "client/world/WorldHooks.h"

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
    // The map switch closes the siege HUDs off the siege maps, and enters or leaves the
    // tournament's cross-server mode.
    MapSwitchHooks& mapSwitch = mapSwitchHooks();
    mapSwitch.closeSiegeHuds = [] {
        CloseUI_WCZB_FightRank();
        CloseUI_WCZB_Fighting();
    };
    mapSwitch.enterTournament = [] {
        SpanServiceCloseAllFunction();
        return UI_Tournaments_MainUI();
    };
    mapSwitch.leaveTournament = [] {
        SpanServiceOpenAllFunction();
        CloseUI_Tournaments_MainUI();
    };
    // The world's walks and map screen ask whether cross-server mode is on.
    worldStateHooks().crossServerMode = [] { return SpanService; };
    // The bag's points row shows the duel points.
    itemStoreHooks().duelPoints = [] { return Temp_Player_7_73()._Jf; };
    // The world's resets clear the duel calls and the siege colours of the plates.
    worldResetHooks().duelCalls = resetDuelCalls;
    worldResetHooks().siegeColours = [] { setWCZBFighting(false); };
    // The siege colours names itself, so the plates leave them.
    actorHooks().siegeColours = is_ON_WCZB;
    // The attackers of an arena bout are not the map's.
    combatHooks().arenaBout = GetUI_LeiTai_Battle_State;
    // The not-enough-yuanbao dialog.
    worldMessageHooks().notEnoughYuanbao = UI_DaoHu_BuyTips_NoYb;
    // The tournament NPC asks for the bracket: the peak stage's own, else the race area's.
    npcClickHooks().askBracket = [] {
        constexpr int64_t kPeakStage = 3;
        if (Return_TournamentsMatchTime() == kPeakStage) {
            setCurMatchType(kPeakStage);
            SendMsg_30_4(0);
        } else {
            SendMsg_30_4(Return_TournamentsRaceArea());
        }
    };
}

}  // namespace client
