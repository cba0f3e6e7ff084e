// The tournament's smaller screens: the point-bout pairing list (30-7), the peak promotion
// list (30-19), the match report and the championship result the bracket opens, the rules
// popup, the reward popup and the bout result that ends each bout's replay. Each has one
// instance: its constructor returns nothing while it is open and its close does nothing while
// it is closed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/duels/DuelReplay.h"
#include "client/duels/TournamentCalls.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stPointFightInfo;
}

namespace client {

// Widget tags of "武道会02" to "武道会10" and "武道会12".
inline constexpr int kReportClose = 10601, kReportWinA = 10602, kReportWinB = 10603,
                     kReportNameA = 10604, kReportNameB = 10605, kReportHeading = 10606,
                     kReportDecoA = 10607, kReportDecoB = 10608;
inline constexpr int kRuleClose = 10701, kRuleTitle = 10702, kRuleList = 10703,
                     kRuleRowText = 10801;
inline constexpr int kWinButton = 10901, kWinTitle = 10902, kWinPicture = 10903, kWinLineA = 10904,
                     kWinLineB = 10905, kWinCountdown = 10906;
inline constexpr int kPairClose = 11001, kPairOk = 11002, kPairTitle = 11003, kPairList = 11004,
                     kPairName1 = 11101, kPairName2 = 11102;
inline constexpr int kRewardClose = 11201, kRewardSlot1 = 11211, kRewardSlots = 8;
inline constexpr int kPromotionClose = 11301, kPromotionList = 11302, kPromotionArea = 11401,
                     kPromotionSlot1 = 11402;
inline constexpr int kChampionClose = 11601, kChampionName1 = 11602, kChampionWin1 = 11606,
                     kChampionFinalHeading = 11610, kChampionThirdHeading = 11611;

// One pairing of the point bouts.
struct Tournaments_Pairing_Player {
    std::string szPlayerName;
    int64_t nRank = 0;
    bool bChampion = false;
    int64_t nPoint = 0;
    std::vector<int64_t> nWinTimes;
};
struct Tournaments_Pairing_Data {
    Tournaments_Pairing_Player Player1, Player2;
};
// The pairing list: replaced by each 30-7 with pairings, never emptied otherwise.
const std::vector<Tournaments_Pairing_Data>& tournamentPairings();

// The element of nWinTimes a report of a round of that many players shows (16 -> 1, 8 -> 2,
// 4 -> 3, 2 -> 4; 0 for another count).
int tournamentWinIndex(int players);
// "res/UIEditor/zerarurezudare/leitai/xs_15_" + (wins + 1) + ".png".
std::string tournamentWinImage(int64_t wins);

void CallBack_30_7(const netData::stPointFightInfo& msg);
engine::Node* UI_Tournaments_BattleList();
void CloseUI_Tournaments_BattleList();
ListView_ItemFUNs ListView_Tournaments_BattleListItem();

// The promotion list the 30-19 handler appends to; emptied by ClearPromotionList and the close.
std::vector<Tournaments_Promotion_Data>& getListPromotionItem();
void ClearPromotionList();
engine::Node* UI_Tournament_Promotion();
void CloseUI_Tournament_Promotion();
ListView_ItemFUNs ListView_Tournaments_PromotionItem();

// The match report of a and b in a round of `players`; nothing without b.
engine::Node* UI_Tournaments_Report(const Tournaments_Player_Data* a,
                                    const Tournaments_Player_Data* b, int players);
void CloseUI_Tournaments_Report();
// The championship result: the finalists, then the third-place pair (absent: shown empty).
engine::Node* UI_Tournaments_Champion(const Tournaments_Player_Data* f1,
                                      const Tournaments_Player_Data* f2, int players,
                                      const Tournaments_Player_Data* t1,
                                      const Tournaments_Player_Data* t2);
void CloseUI_Tournaments_Champion();
// 1 the tournament rules, another kind the reward rules.
engine::Node* UI_Tournaments_Rule(int kind);
void CloseUI_Tournaments_Rule();
// Entries "id,count" separated by ";": the first eight shown as item icons. Nothing opens it.
engine::Node* UI_Tournaments_Reward(const std::string& rewards);
void CloseUI_Tournaments_Reward();
// The one-text rows of "武道会04" (entries are texts). No screen uses them.
ListView_ItemFUNs ListView_Tournaments_RuleItem();

// The bout result over the replay, with the replay's two fighters (the player first); it
// closes itself and the replay 10 s after it opened.
engine::Node* UI_Tournaments_Win(const DuelPKFighter& me, const DuelPKFighter& enemy);
void CloseUI_Tournaments_Win();
// Starts the bout result's countdown.
void UpdateUI_Tournaments_Win();
// The points the last bout gained (3 won, 0 lost); 0 once the result closed.
int tournamentWinPoints();

// The update functions of these screens do nothing (no caller), but the bout result's.
void UpdateUI_Tournaments_BattleList();
void UpdateUI_Tournament_Promotion();
void UpdateUI_Tournaments_Report();
void UpdateUI_Tournaments_Champion();
void UpdateUI_Tournaments_Rule();
void UpdateUI_Tournaments_Reward();
// Show, hide and report each screen (nothing calls these).
void SetVisibleUI_Tournaments_BattleList(bool visible);
std::optional<bool> GetVisibleUI_Tournaments_BattleList();
void SetVisibleUI_Tournament_Promotion(bool visible);
std::optional<bool> GetVisibleUI_Tournament_Promotion();
void SetVisibleUI_Tournaments_Report(bool visible);
std::optional<bool> GetVisibleUI_Tournaments_Report();
void SetVisibleUI_Tournaments_Champion(bool visible);
std::optional<bool> GetVisibleUI_Tournaments_Champion();
void SetVisibleUI_Tournaments_Rule(bool visible);
std::optional<bool> GetVisibleUI_Tournaments_Rule();
void SetVisibleUI_Tournaments_Reward(bool visible);
std::optional<bool> GetVisibleUI_Tournaments_Reward();
void SetVisibleUI_Tournaments_Win(bool visible);
std::optional<bool> GetVisibleUI_Tournaments_Win();

void resetTournamentLists();

}  // namespace client
