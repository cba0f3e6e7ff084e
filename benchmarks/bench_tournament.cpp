// The cross-server tournament on the shipped layouts: a bracket reply of sixteen players at its
// end into the open bracket, the bracket's opening with sixteen players, entering and leaving
// the cross-server mode with the HUD head and the skill bar up, one countdown tick of the
// tournament HUD, and a promotion list of 40 areas of four players.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_battleserver.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "client/app/Wiring.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentHud.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/MainHud.h"
#include "client/skills/SkillBar.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

struct Setup {
    BenchEngine engine;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        native::GameDirector::getInstance().run_game_scene();
        loadLayoutPart(2);
        Actor_Data role;
        role.Name = "选手1";
        role.Attribute->Level = 80;
        Player_AddPlayer(playerActorKey(5), role, true);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void frames(int n) { setup().engine.frames(n); }

void state(int match, int race) {
    netData::stSendTournamentsInfo m;
    m.set_matchtype(match);
    m.set_racetype(race);
    m.set_racearea(5);
    CallBack_30_17(m);
}

netData::stFightPlayerInfo player(const std::string& name, int rank, std::vector<int> wins,
                                  bool champion) {
    netData::stFightPlayerInfo p;
    p.set_szplayername(Return_ASC(name));
    p.set_nrank(rank);
    for (int w : wins) p.add_nwintimes(w);
    p.set_bchampion(champion);
    return p;
}

// Sixteen players of an ended bracket: every list, seat map and button is drawn.
netData::stKnockoutInfoRet ended() {
    netData::stKnockoutInfoRet m;
    m.set_nmatchtype(2);
    m.set_nracetype(6);
    for (int i = 1; i <= 16; ++i) {
        std::vector<int> wins = {i <= 8 ? 2 : 1};
        if (i <= 8) wins.push_back(i <= 4 ? 2 : 0);
        if (i <= 4) wins.push_back(i <= 2 ? 2 : 1);
        if (i <= 4) wins.push_back(i == 1 || i == 3 ? 2 : 0);
        *m.add_playerinfo() = player("选手" + std::to_string(i), i, wins, i <= 2);
    }
    return m;
}

void BM_TournamentBracket30_5(benchmark::State& bench) {
    setup();
    state(2, 6);
    const netData::stKnockoutInfoRet msg = ended();
    CallBack_30_5(msg);
    if (!GetVisibleUI_Tournaments_Main()) bench.SkipWithError("the bracket did not open");
    std::vector<double> us;
    // The reply and the frame's redraw of the open bracket.
    for (auto _ : bench) {
        us.push_back(benchtiming::micros([&] {
            CallBack_30_5(msg);
            runMarkedRedraws();
        }));
    }
    bench.counters["reply_ms"] = benchtiming::median(us) / 1000;
    CloseUI_Tournaments_Main();
}
BENCHMARK(BM_TournamentBracket30_5);

void BM_TournamentBracketOpen(benchmark::State& bench) {
    setup();
    state(2, 6);
    const netData::stKnockoutInfoRet msg = ended();
    std::vector<double> us;
    for (auto _ : bench) {
        bench.PauseTiming();
        CallBack_30_5(msg);  // fills the list and opens the bracket
        CloseUI_Tournaments_Main();
        for (const auto& p : msg.playerinfo())
            getTournaments16Player().push_back(tournamentPlayer(p));
        setCurMatch(0);
        bench.ResumeTiming();
        us.push_back(benchtiming::micros([] {
            PushUI(UI_Tournaments_Main());
            frames(1);
        }));
        CloseUI_Tournaments_Main();
    }
    bench.counters["open_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_TournamentBracketOpen);

void BM_SpanServiceEnterLeave(benchmark::State& bench) {
    setup();
    PushUI(UI_Player_Head());
    PushUI(UI_Main_Skill());
    frames(2);
    if (!getPlayerHeadNode()) bench.SkipWithError("the HUD head is not up");
    std::vector<double> us;
    for (auto _ : bench)
        us.push_back(benchtiming::micros([] {
            SpanServiceCloseAllFunction();
            SpanServiceOpenAllFunction();
        }));
    bench.counters["switch_ms"] = benchtiming::median(us) / 1000;
    // The HUD closes before the process's statics go: its buff strip outlives none of them.
    CloseUI_Main_Skill();
    CloseUI_Player_Head();
}
BENCHMARK(BM_SpanServiceEnterLeave);

void BM_TournamentHudTick(benchmark::State& bench) {
    setup();
    state(2, 3);
    PushUI(UI_Tournaments_MainUI());
    netData::stSendPointPKInfo board;
    board.set_racetype(3);
    board.set_mytimes(1);
    board.set_othertimes(0);
    board.set_time(1000000);
    board.set_othername(Return_ASC("对手"));
    UpdateUI_Tournaments_MainUI(board);
    if (!GetVisibleUI_Tournaments_MainUI()) bench.SkipWithError("the tournament HUD did not open");
    frames(2);
    // A frame of one second: the countdown's tick is the one timer due in it.
    std::vector<double> us;
    for (auto _ : bench)
        us.push_back(benchtiming::micros(
            [] { engine::Director::instance().runFrames(1, 1.0f, &setup().engine.clock); }));
    bench.counters["tick_us"] = benchtiming::median(us);
    CloseUI_Tournaments_MainUI();
}
BENCHMARK(BM_TournamentHudTick)->Iterations(200);

void BM_TournamentPromotion30_19(benchmark::State& bench) {
    setup();
    netData::stEnterPeakPlayerRet msg;
    for (int a = 1; a <= 40; ++a) {
        auto* info = msg.add_info();
        info->set_nracearea(a);
        *info->add_playerinfo() = player("亚" + std::to_string(a), 2, {2, 2, 2, 0}, true);
        *info->add_playerinfo() = player("冠" + std::to_string(a), 1, {2, 2, 2, 2}, true);
        *info->add_playerinfo() = player("殿" + std::to_string(a), 4, {2, 2, 0, 0}, false);
        *info->add_playerinfo() = player("季" + std::to_string(a), 3, {2, 2, 0, 2}, false);
    }
    std::vector<double> us;
    for (auto _ : bench) {
        us.push_back(benchtiming::micros([&] {
            CallBack_30_19(msg);
            frames(12);
        }));
        CloseUI_Tournament_Promotion();
    }
    if (!msg.info().empty() && us.empty()) bench.SkipWithError("no run");
    bench.counters["reply_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_TournamentPromotion30_19);

}  // namespace
