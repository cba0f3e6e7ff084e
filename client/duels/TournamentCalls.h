// The cross-server tournament's message module (Tournaments_Msg): the tournament state the
// server announces (race area, match type, race type, may-join flag, next stage time) with its
// getters and texts, the family-30 senders and handlers, the two fighter records handed to the
// duel replay for each bout, and the two prompts (the sign-up confirmation "通用提示" and the
// end-of-day prompt "系统提示03"). The client decides nothing about the tournament: it keeps the
// last values it was sent, in whatever order they come.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/duels/DuelCalls.h"
#include "client/duels/DuelFighter.h"
#include "engine/node/Node.h"

namespace netData {
class stQuerySUTournamentsRet;
class stSendStatusTournaments;
class stKnockoutInfoRet;
class stSendTournamentsPKInfo;
class stCanJoinTournamentsRet;
class stSendTournamentsInfo;
class stEnterPeakPlayerRet;
class stSendPointPKInfo;
class stFightPlayerInfo;
}  // namespace netData

namespace client {

enum ENUM_MATCHTYPES { EMT_NONE = 0, EMT_SIGNIN = 1, EMT_GORUP = 2, EMT_PEAK = 3, EMT_END = 4 };
enum ENUM_RACETYPE {
    ERT_NONE = 0,
    ERT_HEATS = 1,
    ERT_TOP16 = 2,
    ERT_TOP8 = 3,
    ERT_TOP4 = 4,
    ERT_FINAL = 5,
    ERT_END = 6
};
// The sign-up prompt's kinds.
enum TournamentsTipsKind { Eroll = 0, GameBegin = 1 };

// The names of a match stage (0 to 4; "" otherwise) and of a race round (0 to 6; " " otherwise).
std::string Return_TournamentsMatchString(int64_t matchType);
std::string Return_TournamentsRaceString(int64_t raceType);
// The bracket value of a race type: the matches of the running knockout round, 66 before the
// knockout, 0 when it ended or for a race type outside 0 to 6.
int tournamentBracketValue(int64_t raceType);

// The state's getters (DuelCalls.h has the match type and the race area the world reads).
int64_t Return_TournamentsRaceType();
bool Return_TournamentsCanJoin();
int64_t Return_TournamentsNextJoinTime();
// A test seam: sets the may-join flag as a 30-17 would (only 30-17 writes it in the client).
void setTournamentsCanJoin(bool can);

// One bracket player of 30-5 with the seat the bracket screen gives it.
struct Tournaments_Player_Data {
    std::string szPlayerName;  // UTF-8
    int64_t nRank = 0;
    int64_t nFight = 0;
    std::vector<int64_t> nWinTimes;  // element k (from 1) at index k - 1
    int64_t Sex = 0;
    int64_t EquipID = 0;
    int64_t WeaponID = 0;
    int64_t WingID = 0;
    int64_t MaxHP = 0;
    int64_t ServerID = 0;
    bool bChampion = false;
    int Tag16Index = 0;  // the bracket seat, 0 before drawing
};
// The wins of knockout round k (1 to 4); absent when the list has no such element.
std::optional<int64_t> tournamentWins(const std::vector<int64_t>& winTimes, int64_t k);
Tournaments_Player_Data tournamentPlayer(const netData::stFightPlayerInfo& info);

// One player and one area of the peak promotion list (30-19).
struct Tournaments_PromotionPlayer_Data {
    std::string szPlayerName;
    std::vector<int64_t> nWinTimes;
    bool bChampion = false;
    int Level = 0;  // 1 champion, 2 runner-up, 3 third, 4 the rest
};
struct Tournaments_Promotion_Data {
    int64_t nRaceArea = 0;
    std::vector<Tournaments_PromotionPlayer_Data> AllPlayerInfo;
};

// The main role's name ("" before the role exists), which the screens compare names with.
std::string tournamentMainRoleName();

// The fighter records of the running bout (the player's and the opponent's), rewritten by each
// 30-8 that names the player.
Duel_Fighter_Data& tournamentOwnFighter();
Duel_Fighter_Data& tournamentEnemyFighter();

// Senders.
void SendMsg_30_1();
// 30-6 for the own area, only in point bouts (match type 2 or 3, race type 1).
void SendMsg_30_6();
// 30-10 stQueryCanJoinTournaments for the player's race area.
void SendMsg_30_10();
void SendMsg_30_18();
void SendMsg_30_20();

// Handlers.
void CallBack_30_2(const netData::stQuerySUTournamentsRet& msg);
void CallBack_30_3(const netData::stSendStatusTournaments& msg);
void CallBack_30_5(const netData::stKnockoutInfoRet& msg);
void CallBack_30_8(const netData::stSendTournamentsPKInfo& msg);
void CallBack_30_11(const netData::stCanJoinTournamentsRet& msg);
void CallBack_30_17(const netData::stSendTournamentsInfo& msg);
void CallBack_30_19(const netData::stEnterPeakPlayerRet& msg);
void CallBack_30_21(const netData::stSendPointPKInfo& msg);

// Widget tags of the two prompts' layouts.
inline constexpr int kTipsText = 47977, kTipsOk = 23470;
inline constexpr int kTipsTwoText = 15321, kTipsTwoClose = 39318, kTipsTwoNo = 51172,
                     kTipsTwoYes = 9175;

// The sign-up prompt, or nothing while it is open. GameBegin: no message asks for it (nothing
// opens it).
engine::Node* UI_TournamentsTips(int kind);
void CloseUI_TournamentsTips();
// The end-of-day prompt of the tournament map, or nothing while it is open: the confirm
// button leaves the battle server (2-166).
engine::Node* UI_TournamentsTipsTwo(const std::string& matchText, const std::string& raceText);
void CloseUI_TournamentsTipsTwo();

// Closes the bracket (TournamentBracket.cpp; also the HUD's 2-165 on success); how often it
// was asked (a test seam).
void CloseUI_Tournaments_Main();
int tournamentMainCloses();

// The tournament's module, whose load registers the handlers.
inline constexpr const char* kTournamentsMsgModule = "res/UIEditor/Code/duels/7-4";
void loadTournamentsMsgModule();
void resetTournamentCalls();

}  // namespace client
