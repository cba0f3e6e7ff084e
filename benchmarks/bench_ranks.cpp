// The leaderboard, the target achievements and the title window on the main thread:
//
// - a 22-5 of 100 and 500 rows into the open leaderboard, with its redraw, and 1,000 answers
//   of 100 rows in one frame against one;
// - opening the leaderboard on the total fight score;
// - a 9-74 of 100 and 1,000 targets over a target table grown to that size, with the sort
//   and the popup of the first reached target on the game scene;
// - the achievement window's refresh over 1,000 targets;
// - the title window's update over 300 titles, and one tick of its time-left function;
// - 1,000 of each title message (2-76, 2-148, 2-150, 2-156 of 300 titles) in one frame against
//   one, with the window open and the title plate's effect.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "about_logic_3.pb.h"
#include "about_logic_5.pb.h"
#include "about_quest.pb.h"
#include "benchmarks/BenchBursts.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/TimeManager.h"
#include "client/hud/PlayerHead.h"
#include "client/ranks/AchieveInfo.h"
#include "client/ranks/AchieveView.h"
#include "client/ranks/RankData.h"
#include "client/ranks/RankMain.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleMsg.h"
#include "client/ranks/TitleView.h"
#include "client/world/Actors.h"

using namespace client;

namespace {

// Times how the leaderboard, achievement and title screens take in large server messages and
// redraw. Three fixtures derived from BenchScreen prepare modules, tables and a main role, and
// close their windows when they go. The benchmarks build a message once, from made-up rows or from
// the manager's own list, and hand it straight to the callback, so neither decoding nor dispatch
// is measured. Several make an untimed first call and check its visible result before measuring,
// and the results are reported as counters.
netData::stQueryRank_Ret rankingOf(int rows) {
    netData::stQueryRank_Ret m;
    m.set__type(Rank_Type::FightScore);
    m.set_retmsgvalid(true);
    for (int i = 0; i < rows; ++i) {
        netData::stHumanRankInfo* r = m.add_info();
        // Row 1 bears the name that RankScreen gives the main role, so the search for the player's
        // own row has a match in second place.
        r->set_szname(Return_ASC(i == 1 ? "Player-1" : "玩家" + std::to_string(i)));
        // Scores fall by one from row to row, so the rows are already in ranking order.
        r->set_dwcombatscore(100000 - i);
        r->set_btsex(i % 2);
        r->set_dwviplevel(i % 10);
    }
    return m;
}

struct RankScreen : BenchScreen {
    RankScreen() {
        defineClientModules();
        require(kRankStoreModule);
        addBenchMainRole(60);
        // Must equal the name in rankingOf, or getRankOwnRow finds nothing and the benchmarks
        // report an error.
        Player_GetPlayers()->Name = "Player-1";
    }
    // The derived destructor runs before that of BenchScreen, so the window is closed while the
    // scene still exists.
    ~RankScreen() { CloseUI_RankMain(); }
};

void BM_RankMain22_5(benchmark::State& state) {
    RankScreen screen;
    if (engine::Node* root = UI_RankMain(Rank_Type::FightScore)) screen.scene->addChild(root);
    const netData::stQueryRank_Ret msg = rankingOf(static_cast<int>(state.range(0)));
    CallBack_22_5(msg);
    // The callback leaves its redraw marked for later. Running it here finishes the first, untimed
    // answer before the measurement.
    runMarkedRedraws();
    if (!getRankOwnRow(Rank_Type::FightScore)) state.SkipWithError("the own row was not found");
    // The redraw is run inside the timed body, so the counter covers answer and redraw together.
    // Dividing microseconds by 1000 gives milliseconds.
    state.counters["reply_ms"] = benchtiming::meanMicros(state, [&] {
                                     CallBack_22_5(msg);
                                     runMarkedRedraws();
                                 }) / 1000;
}
BENCHMARK(BM_RankMain22_5)->Arg(100)->Arg(500);

void BM_RankMain22_5Burst(benchmark::State& state) {
    RankScreen screen;
    if (engine::Node* root = UI_RankMain(Rank_Type::FightScore)) screen.scene->addChild(root);
    const netData::stQueryRank_Ret msg = rankingOf(100);
    // The body is the callback alone, with no redraw of its own as in BM_RankMain22_5, so that
    // many answers can share one.
    benchbursts::burstCounters(state, [&] { CallBack_22_5(msg); });
    if (!getRankOwnRow(Rank_Type::FightScore)) state.SkipWithError("the own row was not found");
}
BENCHMARK(BM_RankMain22_5Burst);

void BM_RankMainOpen(benchmark::State& state) {
    RankScreen screen;
    // The answer arrives before the window exists, so each opening finds its rows already stored.
    CallBack_22_5(rankingOf(100));
    state.counters["open_ms"] = benchtiming::openMs(
        state,
        [&] {
            if (engine::Node* root = UI_RankMain()) screen.scene->addChild(root);
        },
        [] { CloseUI_RankMain(); });
}
BENCHMARK(BM_RankMainOpen)->Unit(benchmark::kMillisecond);

// The target table grown to `targets` rows over the seven groups.
struct AchieveScreen : BenchScreen {
    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so the grown table outlasts the windows that show it.
    benchdata::GrownTables tables{"ranks"};
    explicit AchieveScreen(int targets) {
        // Growing has to come before loadDataTable, which would otherwise read the table at its
        // old size. Group numbers follow 1 + i % 7, so row 6 is in group 7 and row 7 in group 1.
        tables.grow(kAchieveTable, targets, [](int64_t i) {
            return nlohmann::json{{"dwMainId", 1 + i % 7},
                                  {"Name", "目标" + std::to_string(i)},
                                  {"Picture", "11001"},
                                  {"Conditions", "等级达到%d级"},
                                  {"Treatment", 1},
                                  {"szReward", "1001001|5"}};
        });
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl"}) require(path);
        loadDataTable(kAchieveTable);
        require("src/Achieve/AchieveMsg");
        if (Registrar r = findRegistrar("Achieve_RegisterMsg")) r();
        addBenchMainRole(60);
        // The game scene the popup of a reached target is shown on, as in the game.
        loadTimerFacility();
        native::GameDirector::getInstance().run_game_scene();
    }
    ~AchieveScreen() {
        CloseUI_AchieveAccomplish();
        CloseUI_AchieveView();
    }
};

// Makes one entry for each target the manager holds, so the ids match the loaded table. With no
// manager the message stays empty, and the size check in BM_Achieve9_74 reports it.
netData::stAllTargetInfo targetsOf() {
    netData::stAllTargetInfo m;
    if (!AchieveInfoManage) return m;
    int i = 0;
    for (const Achieve_Data& a : AchieveInfoManage->achieveInfoList) {
        netData::stTarget* t = m.add_infos();
        t->set_subid(static_cast<int32_t>(a.subId));
        t->set_curnum(i);
        // The index is raised here, after curnum has used it. States cycle 0, 1, 2, so a third of
        // the targets carry each value.
        t->set_state(i++ % 3);
    }
    return m;
}

void BM_Achieve9_74(benchmark::State& state) {
    AchieveScreen screen(static_cast<int>(state.range(0)));
    const netData::stAllTargetInfo msg = targetsOf();
    if (msg.infos_size() < state.range(0)) state.SkipWithError("the table did not grow");
    CallBack_9_74(msg);
    // The popup must exist and also hang in a scene; a root without a parent would not be seen.
    if (!achievePopupRoot() || !achievePopupRoot()->getParent()) {
        state.SkipWithError("the reached target's popup did not show");
    }
    // Closed here and after every pass, so that each timed call has to show the popup again.
    CloseUI_AchieveAccomplish();
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] { CallBack_9_74(msg); });
        state.PauseTiming();
        CloseUI_AchieveAccomplish();
        state.ResumeTiming();
    }
    state.counters["sync_ms"] = us / static_cast<double>(state.iterations()) / 1000;
}
BENCHMARK(BM_Achieve9_74)->Arg(100)->Arg(1000);

void BM_AchieveViewRefresh(benchmark::State& state) {
    AchieveScreen screen(1000);
    CallBack_9_74(targetsOf());
    // Takes away the popup raised by the sync, which is not part of the refresh.
    CloseUI_AchieveAccomplish();
    if (engine::Node* root = UI_AchieveView(std::nullopt)) screen.scene->addChild(root);
    if (!GetVisibleUI_AchieveView()) state.SkipWithError("the window did not open");
    state.counters["refresh_ms"] = benchtiming::meanMicros(state, [] { UpdateUI_AchieveView(); }) / 1000;
}
BENCHMARK(BM_AchieveViewRefresh);

// The title table grown to 300 rows over the seven groups, some owned for a while.
struct TitleScreen : BenchScreen {
    benchdata::GrownTables tables{"titles"};
    TitleScreen() {
        tables.grow(kTitleTable, 300, [](int64_t i) {
            return nlohmann::json{{"LabelType", 1 + i % 7}, {"Word", "称号" + std::to_string(i)}, {"Quality", i % 6},
                                  {"Picture", "902001"},   {"Effects", 0},  {"nDC", 10}, {"nDef", 5}, {"nHP", 100},
                                  {"nNicetyRate", 1},      {"nJuckRate", 0}, {"bigHitRate", 0}, {"RenXingRate", 0},
                                  {"ConditionsWords", "等级达到%d级"}, {"Treatment", 1}, {"nTitleTime", 30}};
        });
        defineClientModules();
        for (const char* path : {"src/config/mydb_Sysmsg_tbl", "src/config/mydb_TitleManager_tbl"}) require(path);
        // A new manager replaces the one left by an earlier benchmark, so the states set below
        // start from the grown table and not from old answers.
        TitleInfoManage = std::make_shared<CTitleInfo>();
        for (Title_Data& t : TitleInfoManage->titleInfoList) {
            // Titles whose id is a multiple of 3 are owned, about 100 of the 300.
            t.emState = t.titleId % 3 == 0 ? ETS_GOT : ETS_NONE;
            t.nPlayerTitleTime = 90000;
        }
        addBenchMainRole(60);
        // A fixed server time gives every run the same starting point for the time left.
        TimeManager.SynServerTimeSeconds(1000);
    }
    ~TitleScreen() { CloseUI_TitleView(); }
};

void BM_TitleViewUpdate(benchmark::State& state) {
    TitleScreen screen;
    if (engine::Node* root = UI_TitleView(std::nullopt)) screen.scene->addChild(root);
    if (!GetVisibleUI_TitleView()) state.SkipWithError("the window did not open");
    state.counters["update_ms"] = benchtiming::meanMicros(state, [] { UpdateUI_TitleView(); }) / 1000;
}
BENCHMARK(BM_TitleViewUpdate);

void BM_TitleTimeTick(benchmark::State& state) {
    TitleScreen screen;
    // Zero stands for none found yet, so the loop keeps the first owned title and passes over the
    // later ones.
    int64_t owned = 0;
    for (const Title_Data& t : TitleInfoManage->titleInfoList)
        if (t.emState == ETS_GOT && !owned) owned = t.titleId;
    if (engine::Node* root = UI_TitleView(owned)) screen.scene->addChild(root);
    // The tick is meant to run on an owned title, so a different selection would measure another
    // case.
    if (titleViewSelection() != owned) state.SkipWithError("the owned title is not selected");
    state.counters["tick_us"] = benchtiming::meanMicros(state, [] { countTitleTimeLimit(); });
}
BENCHMARK(BM_TitleTimeTick);

// The title messages by their command: 2-76 (a wear answer), 2-148 and 2-156 (300 titles each),
// 2-150 (an activation answer).
void BM_TitleBurst(benchmark::State& state) {
    TitleScreen screen;
    // The hook is global. It is set for this benchmark and cleared at the end, so later ones run
    // without the plate's effect.
    titleHeadEffectHook() = PlayerHead_AddHeadEffect;
    if (engine::Node* root = UI_TitleView(std::nullopt)) screen.scene->addChild(root);
    if (!GetVisibleUI_TitleView()) state.SkipWithError("the window did not open");
    netData::stEquipTitleRet wear;
    wear.set_bycode(netData::stEquipTitleRet::em_succ);
    wear.set_bused(true);
    netData::stRefreshChangedTitle changed;
    netData::stSendAllPlayerTitleData all;
    for (const Title_Data& t : TitleInfoManage->titleInfoList) {
        // An unset titleid reads as 0, so this takes the first owned title and leaves it alone
        // afterwards.
        if (!wear.titleid() && t.emState == ETS_GOT) wear.set_titleid(static_cast<int32_t>(t.titleId));
        // The braces add one entry to each message, and the loop fills both alike, so 2-148 and
        // 2-156 carry the same titles.
        for (netData::stPlayerTitle* p : {changed.add_titles(), all.add_sttitles()}) {
            p->set_nplayertitleid(static_cast<int32_t>(t.titleId));
            p->set_emstate(t.emState);
            p->set_nplayertitletime(90000);
        }
    }
    netData::stActivePlayerTitle active;
    active.set_bycode(0);
    // The argument is the second number of the command. All messages are built beforehand, outside
    // the burst; 156 takes the default branch.
    switch (state.range(0)) {
        case 76: benchbursts::burstCounters(state, [&] { CallBack_2_76(wear); }); break;
        case 148: benchbursts::burstCounters(state, [&] { CallBack_2_148(changed); }); break;
        case 150: benchbursts::burstCounters(state, [&] { CallBack_2_150(active); }); break;
        default: benchbursts::burstCounters(state, [&] { CallBack_2_156(all); }); break;
    }
    titleHeadEffectHook() = nullptr;
}
BENCHMARK(BM_TitleBurst)->Arg(76)->Arg(148)->Arg(150)->Arg(156);

}  // namespace
