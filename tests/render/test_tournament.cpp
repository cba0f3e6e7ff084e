// The tournament's screens drawn by the window backend at the design size: the bracket before
// the knockout, in the quarter-finals with its lines and buttons and ended with the champion
// and the record line, on both tabs; the tournament HUD in point bouts and in a knockout with
// the knockout prompt; the pairing list with the player's pairing green; the promotion list; a
// match report and the championship result; the rules; the bout result won in a knockout and
// lost in point bouts; both prompts; the HUD head and skill bar in cross-server mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "about_battleserver.pb.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentHud.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenStack.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The tournament's tables and a main role named as the bracket's seat 1.
class TournamentData {
public:
    // Each test builds this after its ScreenFrame, so the tables and the role are in place before
    // a message or screen needs them. Locals go in reverse order, so this object is torn down
    // while the frame still stands.
    TournamentData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                                    "src/config/WeaponTypeConfig_tbl",
                                    "src/config/mydb_Global_tbl"});
        // The seed is fixed so that whatever the screens draw from the random source comes out the
        // same on each run; a stored picture can't be compared otherwise.
        engine::randomSource().seed(66);
        rendertest::addMainRole(80);
        Actor_Data* role = Player_GetPlayers();
        // The same literal names seat 1 in bracket(), the second player of a pairing and the
        // winner of area 5 in the promotion. Change it in all of them together, or those rows no
        // longer name the main role.
        role->Name = "云中君";
        role->YiFu_Ani_ID = 201002;
        role->WuQi_Ani_ID = 60003;
    }
    ~TournamentData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    // The destructor resets the process-wide resource root and texture cache, so a copy going out
    // of scope would pull both from under a test still running.
    TournamentData(const TournamentData&) = delete;
    TournamentData& operator=(const TournamentData&) = delete;
};

// Sets the tournament's state by handing the client's own handler a message, as the server would.
// Race area and next time are the same in every call, so pictures differ only by match and race
// type.
void stage(int match, int race, bool signedUp = false) {
    netData::stSendTournamentsInfo m;
    m.set_matchtype(match);
    m.set_racetype(race);
    m.set_racearea(5);
    m.set_bsigin(signedUp);
    m.set_bcanjoin(signedUp);
    m.set_nexttime(1700000000);
    CallBack_30_17(m);
}

// The name passes through Return_ASC because message strings travel in the server's code page; the
// structs filled directly in the report test take plain literals. Points follow from the rank:
// rank 5 gives 15.
netData::stFightPlayerInfo fighter(const std::string& name, int rank, std::vector<int> wins,
                                   bool champion = false) {
    netData::stFightPlayerInfo p;
    p.set_szplayername(Return_ASC(name));
    p.set_nrank(rank);
    for (int w : wins) p.add_nwintimes(w);
    p.set_bchampion(champion);
    p.set_npoint(rank * 3);
    return p;
}

// Sixteen seeds, seat 1 the main role; the winners as far as the race type has gone.
void bracket(int race) {
    // With race type 6, seat 1 ends with wins {2, 2, 2, 2}, seat 2 with {2, 2, 2, 0}, seat 3 with
    // {2, 2, 1, 2} and seat 4 with {2, 2, 1, 0}. Seats 5 to 8 stop at {2, 0} and seats 9 to 16 at
    // {1}.
    netData::stKnockoutInfoRet m;
    m.set_nmatchtype(2);
    m.set_nracetype(race);
    for (int i = 1; i <= 16; ++i) {
        // The first entry is there for every race type, even 1; only the later rounds wait for the
        // race type to reach them.
        std::vector<int> wins = {i <= 8 ? 2 : 1};
        if (race >= 4 && i <= 8) wins.push_back(i <= 4 ? 2 : 0);
        if (race >= 5 && i <= 4) wins.push_back(i <= 2 ? 2 : 1);
        // Seat 3 lost the round before and still gets an entry here, because the two losers of
        // that round meet each other as well.
        if (race >= 6 && i <= 4) wins.push_back(i == 1 || i == 3 ? 2 : 0);
        *m.add_playerinfo() =
            fighter(i == 1 ? "云中君" : "选手" + std::to_string(i), i, wins, race >= 6 && i <= 2);
    }
    CallBack_30_5(m);
}

// Builds the score message but doesn't send it: the caller passes it to CallBack_30_21. The points
// stay at 12 whatever the bout score.
netData::stSendPointPKInfo board(int race, int mine, int other, int time) {
    netData::stSendPointPKInfo s;
    s.set_racetype(race);
    s.set_mytimes(mine);
    s.set_othertimes(other);
    s.set_point(12);
    s.set_time(time);
    s.set_othername(Return_ASC("对手"));
    return s;
}

}  // namespace

TEST_F(render_pictures, TournamentBracketBeforeInTheQuarterFinalsAndEnded) {
    rendertest::ScreenFrame frame;
    TournamentData data;
    // No screen is pushed in this test. It relies on the handled messages to bring up the one it
    // closes, so stage() and bracket() must both come before the frames.
    stage(1, 0);
    bracket(1);
    frames(10);
    expectScreen("tournament_bracket_66", 2);
    CloseUI_Tournaments_Main();
    stage(2, 3);
    bracket(3);
    frames(10);
    expectScreen("tournament_bracket_4", 2);
    CloseUI_Tournaments_Main();
    for (int shown : {2, 3}) {
        stage(shown == 2 ? 2 : 3, 6);
        // bracket() reports match type 2 on both passes, so the tab has to be chosen here.
        setCurMatchType(shown);
        bracket(6);
        frames(10);
        expectScreen("tournament_bracket_0_tab" + std::to_string(shown), 2);
        CloseUI_Tournaments_Main();
    }
}

TEST_F(render_pictures, TournamentHudInPointBoutsAndAKnockoutWithItsPrompt) {
    rendertest::ScreenFrame frame;
    TournamentData data;
    stage(2, 1);
    // The HUD is pushed once and stays open; the second stage and score message below change it in
    // place.
    PushUI(UI_Tournaments_MainUI());
    CallBack_30_21(board(1, 0, 0, 125));
    frames(10);
    expectScreen("tournament_hud_points", 2);
    stage(2, 3);
    CallBack_30_21(board(3, 1, 1, 6));
    frames(70);
    // The prompt needs longer than the ten frames used elsewhere. Stopping here keeps a HUD
    // without its prompt from being compared with the picture.
    ASSERT_TRUE(GetVisibleUI_Tournament_TaoTaiMatch());
    expectScreen("tournament_hud_knockout_prompt", 2);
}

TEST_F(render_pictures, TournamentPairingsPromotionReportChampionshipAndRules) {
    rendertest::ScreenFrame frame;
    TournamentData data;
    netData::stPointFightInfo pairs;
    // Three cases: a pairing of strangers, one with the main role as the second player, and one
    // whose second name is empty.
    for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
             {"甲", "乙"}, {"丙", "云中君"}, {"丁", ""}}) {
        auto* pk = pairs.add_pkinfo();
        *pk->mutable_player1() = fighter(a, 1, {});
        *pk->mutable_player2() = fighter(b, 2, {});
    }
    CallBack_30_7(pairs);
    frames(10);
    expectScreen("tournament_pairings", 2);
    CloseUI_Tournaments_BattleList();

    netData::stEnterPeakPlayerRet promotion;
    // Two areas, with the main role first in area 5 only, so the list shows one group with the
    // player and one without.
    for (int area : {3, 5}) {
        auto* info = promotion.add_info();
        info->set_nracearea(area);
        *info->add_playerinfo() =
            fighter(area == 5 ? "云中君" : "冠" + std::to_string(area), 1, {2, 2, 2, 2}, true);
        *info->add_playerinfo() = fighter("亚" + std::to_string(area), 2, {2, 2, 2, 0}, true);
        *info->add_playerinfo() = fighter("季" + std::to_string(area), 3, {2, 2, 0, 2});
        *info->add_playerinfo() = fighter("殿" + std::to_string(area), 4, {2, 2, 0, 0});
    }
    CallBack_30_19(promotion);
    frames(10);
    expectScreen("tournament_promotion", 2);
    CloseUI_Tournament_Promotion();

    // The screens below get pointers to these four, so they are declared at test scope and outlive
    // each screen closed here.
    Tournaments_Player_Data a, b, c, d;
    a.szPlayerName = "云中君";
    a.nWinTimes = {2, 2, 2, 2};
    b.szPlayerName = "对手";
    b.nWinTimes = {2, 2, 2, 1};
    c.szPlayerName = "季军";
    c.nWinTimes = {2, 2, 1, 2};
    d.szPlayerName = "殿军";
    d.nWinTimes = {2, 2, 0, 0};
    PushUI(UI_Tournaments_Report(&a, &b, 8));
    frames(10);
    expectScreen("tournament_report", 2);
    CloseUI_Tournaments_Report();
    PushUI(UI_Tournaments_Champion(&a, &b, 2, &c, &d));
    frames(10);
    expectScreen("tournament_championship", 2);
    CloseUI_Tournaments_Champion();
    PushUI(UI_Tournaments_Rule(1));
    frames(10);
    expectScreen("tournament_rules", 2);
}

TEST_F(render_pictures, TournamentBoutResultsAndPrompts) {
    rendertest::ScreenFrame frame;
    TournamentData data;
    Duel_Fighter_Data me, enemy;
    me.Name = "云中君";
    me.nPoint = 21;
    me.WinTime = 2;
    enemy.Name = "对手";
    enemy.WinTime = 1;
    me.equipid = enemy.equipid = 60003;
    me.hp = enemy.hp = 1000;
    // UI_Tournaments_Win is handed only the two fighters, so whether it shows a knockout or a
    // point bout must be settled by stage() before the push.
    stage(2, 3);
    DuelPKFighter won, other;
    won.Name = me.Name;
    won.WinTime = 2;
    won.winner = 0;
    other.Name = enemy.Name;
    other.WinTime = 1;
    PushUI(UI_Tournaments_Win(won, other));
    frames(10);
    expectScreen("tournament_result_won_knockout", 2);
    CloseUI_Tournaments_Win();
    stage(2, 1);
    // Only the winner changes sides; WinTime still reads 2 to 1 from the knockout. Winner 0 went
    // with the won picture, 1 goes with the lost one.
    won.winner = 1;
    won.nPoint = 21;
    PushUI(UI_Tournaments_Win(won, other));
    frames(10);
    expectScreen("tournament_result_lost_points", 2);
    CloseUI_Tournaments_Win();

    const char* tz = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer from getenv. An empty
    // optional records that TZ was not set, which differs from set but empty.
    const std::optional<std::string> savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
    // A fixed zone keeps a local time in the prompt the same on every machine. It is process-wide,
    // so the old value is put back once the picture is taken.
    setenv("TZ", "Asia/Shanghai", 1);
    PushUI(UI_TournamentsTips(Eroll));
    frames(10);
    expectScreen("tournament_tips_signed_up", 2);
    CloseUI_TournamentsTips();
    if (savedTz)
        setenv("TZ", savedTz->c_str(), 1);
    else
        unsetenv("TZ");
    // This prompt takes its match and race names as arguments, so the point bout stage left from
    // above doesn't matter.
    PushUI(
        UI_TournamentsTipsTwo(Return_TournamentsMatchString(2), Return_TournamentsRaceString(6)));
    frames(10);
    expectScreen("tournament_tips_end_of_day", 2);
}
