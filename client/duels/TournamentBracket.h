// The tournament's bracket ("武道会01") and the bracket state the tournament's handlers fill:
// sixteen seats in the bracket list's seed order, four knockout rounds, the lines of the
// players who went through, the finalists and the champion, a report button per finished
// match, the sign-up or enter button with its state text, and the player's record line. Two
// tabs switch between the group stage of the own area (shown match type 2) and the peak (3).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "client/duels/TournamentCalls.h"
#include "engine/node/Node.h"

namespace client {

// Widget tags of "武道会01": the controls, the texts, the sixteen seats (k = 1 .. 16 added), the
// seats' own lines, the round-of-16, quarter-final and half lines, the report buttons by round,
// the round markers and the result labels.
inline constexpr int kBracketClose = 10001, kBracketGroupTab = 10002, kBracketPeakTab = 10003,
                     kBracketPromotion = 10004, kBracketMatchRules = 10005,
                     kBracketRewardRules = 10006, kBracketSignUp = 10007,
                     kBracketPromotionText = 10008, kBracketState = 10009, kBracketRecord = 10010,
                     kBracketImage = 10011;
inline constexpr int kBracketSeat = 10100, kBracketOwnLine = 10200, kBracketMatchLine = 10220,
                     kBracketQuarterLine = 10230, kBracketHalfLine = 10240;
inline constexpr int kBracketReport16 = 10300, kBracketReport8 = 10310, kBracketReport4 = 10320,
                     kBracketReportFinal = 10331;
inline constexpr int kBracketMarker = 10400;
inline constexpr int kBracketFinalistA = 10501, kBracketFinalistB = 10502, kBracketChampion = 10503;

// The seat tables: the round-of-16 match, quarter-final and half of a seat (1 to 16).
int tournamentSeatMatch(int seat);
int tournamentSeatQuarter(int seat);
int tournamentSeatHalf(int seat);

// The per-round lists (copies of bracket records), written from index 1 without emptying.
struct TournamentRounds {
    std::map<int, Tournaments_Player_Data> everyone, quarter, semi, finals, champions, third,
        fourth;
};
const TournamentRounds& tournamentRounds();
// The seat maps of the four rounds (round of 16, quarter-finals, semi-finals, final).
const std::array<std::map<int, Tournaments_Player_Data>, 4>& tournamentSeatMaps();
const std::array<int, 8>& tournamentMatchFlags();
const std::array<bool, 16>& tournamentSeatFlags();

engine::Node* UI_Tournaments_Main();
void PushTournamentMain();
void InitUI_Tournaments_Main();
void UpdateUI_Tournaments_Main();
void Update_Tournaments_Join();
void Tournaments_PlayerBattleRecord();
void Tournament_CalculateMatchRankName();
void Tournaments_OriginStatus();
void ClearTournaments16Player();
// The result code of the player's record line (0 absent, 1 champion, 2 runner-up, 3 third,
// 4 fourth, 8 quarter-finals, 16 round of 16).
int tournamentRecordCode();
void SetVisibleUI_Tournaments_Main(bool visible);
std::optional<bool> GetVisibleUI_Tournaments_Main();
std::vector<Tournaments_Player_Data>& getTournaments16Player();
void setCurMatch(int n);
int curMatch();
void setbEnrol(bool flag);
bool bEnrol();
void setCurMatchCategory(int64_t t);
int64_t curMatchCategory();

void resetTournamentBracket();

}  // namespace client
