// The ranking store: the last valid list of every ranking type that a 22-5 answer brought,
// with the main role's own row in it, for the run. The leaderboard, the lucky dial and the
// event rankings read it; only the answer writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace netData {
class stQueryRank_Ret;
}

namespace client {

// Ranking types, as 22-4 and 22-5 carry them, and the value each ranks by.
namespace Rank_Type {
inline constexpr int Pet = 0;              // petCombat
inline constexpr int Treasure = 1;         // EquipCombat, "天书战力"
inline constexpr int Formation = 2;        // EquipCombat
inline constexpr int Wing = 3;             // wingCombat
inline constexpr int FightScore = 9;       // dwCombatScore; the leaderboard's default
inline constexpr int ArenaMerit = 10;      // dwArBattlePoint
inline constexpr int Level = 11;           // dwLevel
inline constexpr int DuelPoints = 13;      // nRaceJf
inline constexpr int LuckyDial = 20;       // dwGold
inline constexpr int RechargeEvent = 21;   // nActiveRechargeYB
inline constexpr int SpendingEvent = 22;   // nActiveCostYB
inline constexpr int MidAutumn = 23;       // nMidCostScore, refreshed through 22-9
inline constexpr int WarGodTower = 40;     // nfloorOfBattleTower, then nTimeOfBattleTower
}  // namespace Rank_Type

// The clan name shown for a player in no clan.
inline constexpr const char* kNoClanName = "尚未加入";

// One ranked player of a stored list.
struct Rank_ListData {
    // The 1-based place in the answer: the server sends no rank number.
    int64_t rank = 0;
    int typs = 0;
    std::string szName;
    std::string szClanName;
    int64_t dwLevel = 0;
    int64_t dwCombatScore = 0;
    int64_t btIsOnline = 0;
    int64_t guid = 0;
    int64_t dwArBattlePoint = 0;
    int64_t nRaceJf = 0;
    int64_t EquipCombat = 0;
    int64_t wingCombat = 0;
    int64_t petCombat = 0;
    int64_t nActiveRechargeYB = 0;
    int64_t nActiveCostYB = 0;
    int64_t nfloorOfBattleTower = 0;
    int64_t nTimeOfBattleTower = 0;
    // 0 female.
    int64_t btSex = 0;
    int64_t dwVipLevel = 0;
    int64_t nMidCostScore = 0;
};

// The stored list of a type, in answer order (empty before its first valid answer), the
// main role's row in it (null when absent), and that row forgotten.
const std::vector<Rank_ListData>& getRankList(int type);
const Rank_ListData* getRankOwnRow(int type);
void clearRankOwnRow(int type);

// 22-4: asks for the list of a type.
void sendMsg_QueryRank(int type);

// 22-5: the lucky dial takes every type-20 answer; a valid one replaces the stored list of its
// type and its own row, then the event ranking of the type and the leaderboard are told.
void CallBack_22_5(const netData::stQueryRank_Ret& msg);

// The ranking store's module and what it registers when it loads: the 22-5 handler, which the
// route table binds by name.
inline constexpr const char* kRankStoreModule = "res/UIEditor/Code/ranks/7-1";
void loadRankStoreModule();
void resetRankData();

}  // namespace client
