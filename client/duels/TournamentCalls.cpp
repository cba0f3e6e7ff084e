#include "client/duels/TournamentCalls.h"

#include "about_battleserver.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {
namespace {

bool g_canJoin = false;
int g_closes = 0;
std::optional<std::pair<std::string, std::string>> g_tipsTwo;

}  // namespace

bool Return_TournamentsCanJoin() { return g_canJoin; }
void setTournamentsCanJoin(bool can) { g_canJoin = can; }
void CloseUI_Tournaments_Main() { ++g_closes; }
int tournamentMainCloses() { return g_closes; }
void SendMsg_30_10() {
    netData::stQueryCanJoinTournaments query;
    query.set_nracearea(static_cast<int32_t>(Return_TournamentsRaceArea()));
    send_msg(make_cmd(30, 10), query);
}

std::string Return_TournamentsMatchString(int64_t matchType) {
    static constexpr const char* kNames[] = {"活动未开始", "报名", "小组赛", "巅峰赛", "结束"};
    if (matchType < 0 || matchType > 4) {
        engine::logWarn("duels", "tournament match type ", matchType, " has no name");
        return "";
    }
    return kNames[matchType];
}

std::string Return_TournamentsRaceString(int64_t raceType) {
    static constexpr const char* kNames[] = {"准备", "预赛", "16强", "8强", "4强", "总决赛", "结束"};
    if (raceType < 0 || raceType > 6) return " ";
    return kNames[raceType];
}

void UI_TournamentsTipsTwo(const std::string& matchText, const std::string& raceText) {
    engine::logDebug("duels", "UI_TournamentsTipsTwo ", matchText, " ", raceText);
    g_tipsTwo = std::make_pair(matchText, raceText);
}

std::optional<std::pair<std::string, std::string>> lastTournamentsTipsTwo() { return g_tipsTwo; }

namespace {
std::optional<std::pair<std::string, std::string>> g_tournamentWin;
}  // namespace

engine::Node* UI_Tournaments_Win(const DuelPKFighter& me, const DuelPKFighter& enemy) {
    engine::logDebug("duels", "UI_Tournaments_Win ", me.Name, " ", enemy.Name);
    g_tournamentWin = std::make_pair(me.Name, enemy.Name);
    return nullptr;
}

std::optional<std::pair<std::string, std::string>> lastTournamentsWin() { return g_tournamentWin; }

void resetTournamentCalls() {
    g_canJoin = false;
    g_closes = 0;
    g_tipsTwo.reset();
    g_tournamentWin.reset();
}

}  // namespace client
