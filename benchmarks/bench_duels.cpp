// The ranking duel on the shipped layouts and tables: the daily counts message, a panel of ten
// rows against a robot table of 2,000 rows into the open screen, the main screen's opening,
// the points reply into the open shop with 200 goods, one frame of a replay in full fight and
// a whole replay from its opening to its end message.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_fight.pb.h"
#include "about_logic_2.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/GrownTables.h"
#include "client/app/Wiring.h"
#include "client/duels/DailyCounts.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/RankingDuel.h"
#include "client/effects/FrameTables.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

struct Setup {
    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // tables are grown and outlives them.
    BenchEngine engine;
    benchdata::GrownTables grown{"duels"};

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        native::GameDirector::getInstance().run_game_scene();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/daohu.json");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/daohu_tips.json");
        grown.grow("mydb_jiqiren_tbl", 2000, [](int64_t i) {
            return nlohmann::json{{"botname", "机器人" + std::to_string(i)}, {"hp", 4000}, {"fightscore", 2000},
                                  {"weaponid", 61005}, {"suitid", 201002}, {"wingid", 40103}, {"sex", 0}};
        });
        // The last argument, 1001001, is also the first itemid in the reply of BM_DuelPoints7_73,
        // so the reply's ids line up with the grown goods.
        grown.grow("mydb_jifenduihua_tbl", 200, [](int64_t i) {
            return nlohmann::json{{"theindex", 10 + i}, {"daycount", 5}, {"daytime", 5}, {"costjf", 10 + i}};
        }, 1001001);
        // Both grown tables are in this list, so the loading has to come after the grow calls for
        // the added rows to be read.
        for (const char* table : {"mydb_VipConfig_tbl", "mydb_jiqiren_tbl", "mydb_daohuzhenfeng_tbl",
                                  "WeaponTypeConfig_tbl", "mydb_Global_tbl", "mydb_jifenduihua_tbl",
                                  "mydb_jifenchenhao_tbl"})
            loadDataTable(table);
        loadEffectAniTable();
        loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second);
        Actor_Data role;
        role.Name = "我";
        role.Attribute->FightScore = 3000;
        role.Attribute->HP = 5000;
        role.YiFu_Ani_ID = 201002;
        role.WuQi_Ani_ID = 60003;
        role.L_ChiBang_Ani_ID = 40103;
        role.R_ChiBang_Ani_ID = 41103;
        Player_AddPlayer(playerActorKey(5), role, true);
    }
};

// Built on the first call and shared by the benchmarks of this file, so the wiring and table loads
// run once. Screens live on in the shared engine too, which is why each benchmark that opens one
// closes it again.
Setup& setup() {
    static Setup s;
    return s;
}

netData::stRaceClientUIInfo panel() {
    netData::stRaceClientUIInfo msg;
    msg.set_timesendprize(300);
    msg.set_lefttime(3);
    msg.set_myrank(7);
    for (int r = 1; r <= 10; ++r) {
        netData::stRaceHumanInfo* f = msg.add_infos();
        const bool robot = r <= 3;
        f->set_name(Return_ASC(robot ? "机器人" + std::to_string(1990 + r) : "对手" + std::to_string(r)));
        f->set_isrobot(robot ? 1 : 0);
        // Ranks run against the list order: the first entry gets 10 and the last gets 1, so the
        // rows do not arrive sorted by rank. The robots, r of 1 to 3, are named with 1991 to 1993,
        // numbers high in the generated botname series.
        f->set_nowrank(11 - r);
        f->set_equipid(61005);
        f->set_suitid(201002);
        f->set_fightscore(2000 + r);
        f->set_hp(4000);
    }
    return msg;
}

void frames(int n) { setup().engine.frames(n); }

void BM_DailyCounts2_15(benchmark::State& state) {
    setup();
    // Built once outside the loop and passed straight to the handler, so neither parsing nor
    // dispatch is in the sample. The used counts cycle 1, 2, 3, 0 and stay below the maximum of
    // 10.
    netData::stVipDayTimes msg;
    for (int k = 1; k <= 21; ++k) {
        msg.add_instimes(k % 4);
        msg.add_maxtimes(10);
    }
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_2_15(msg); }));
    state.counters["handler_us"] = benchtiming::median(us);
}
BENCHMARK(BM_DailyCounts2_15);

void BM_DuelPanel7_88(benchmark::State& state) {
    setup();
    const netData::stRaceClientUIInfo msg = panel();
    // This first call opens the screen, untimed, so the samples below measure an update of an open
    // screen and not its creation.
    CallBack_7_88(msg);
    if (!getDaoHuMainNode()) state.SkipWithError("the main screen did not open");
    std::vector<double> us;
    // The answer and the frame's redraw of the open screen.
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&] {
            CallBack_7_88(msg);
            // Kept inside the sample because the handler leaves redraws marked for the frame;
            // timing the handler alone would miss that part of the cost.
            runMarkedRedraws();
        }));
    }
    state.counters["panel_ms"] = benchtiming::median(us) / 1000;
    CloseUI_DaoHu_Mian();
}
BENCHMARK(BM_DuelPanel7_88);

void BM_DuelMainOpen(benchmark::State& state) {
    setup();
    CallBack_7_88(panel());
    // One untimed opening and closing first, so first-use work does not land in a sample and the
    // loop starts with the screen closed.
    CloseUI_DaoHu_Mian();
    const netData::stRaceClientUIInfo msg = panel();
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&] {
            CallBack_7_88(msg);
            // Opening work spread over the following frames counts too, so twelve of them belong
            // to the sample.
            frames(12);
        }));
        // Closed outside the timed part; without this the next iteration would update an open
        // screen instead of opening one.
        CloseUI_DaoHu_Mian();
    }
    state.counters["open_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_DuelMainOpen);

void BM_DuelPoints7_73(benchmark::State& state) {
    setup();
    PushUI(UI_DaoHu_JiFen_Shop());
    netData::stQueryRaceJFexhcange_Ret msg;
    msg.set__code(0);
    msg.set__uiret(1);
    msg.set__jf(500);
    msg.set__historyjf(5000);
    // Only 50 ids get an exchange count, 1001001 to 1001050, so most of the 200 or more goods have
    // no entry in the reply.
    for (int i = 0; i < 50; ++i) {
        netData::stRaceJfEx* e = msg.add_infos();
        e->set_itemid(1001001 + i);
        e->set_times(1);
    }
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_7_73(msg); }));
    if (duelGoods().size() < 200) state.SkipWithError("the goods were not read");
    state.counters["reply_ms"] = benchtiming::median(us) / 1000;
    CloseUI_DaoHu_JiFen_Shop();
}
BENCHMARK(BM_DuelPoints7_73);

// The high hp keeps the enemy standing while single frames are timed; BM_DuelReplayWhole lowers it
// to 5000 on its own copy so the fight can reach its end.
Duel_Fighter_Data winged() {
    Duel_Fighter_Data enemy;
    enemy.suitid = 202002;
    enemy.equipid = 60003;
    enemy.wingid = 40103;
    enemy.hp = 500000;
    enemy.fightscore = 3000;
    return enemy;
}

void BM_DuelReplayFrame(benchmark::State& state) {
    setup();
    PushUI(UI_DaoHu_TiaoZhan_Main(winged(), 1));
    frames(60 * 4 + 30);  // the countdown, then the fire wall of the staff timelines
    // These six numbers, 100 to 105, are added once and not renewed in the loop, so they are part
    // of the load only for as long as they stay on display.
    for (int i = 0; i < 6; ++i) Player_NumDisplay_DaoHu(2, {0, 1}, 0, 100 + i);
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([] { frames(1); }));
    state.counters["frame_us"] = benchtiming::median(us);
    CloseUI_DaoHu_TiaoZhan_Main();
}
// Each iteration advances the same fight by one frame, so the count is fixed: the samples cover
// frames 271 to 330 after the opening. A count chosen by the library could run on past the fight.
BENCHMARK(BM_DuelReplayFrame)->Iterations(60);

void BM_DuelReplayWhole(benchmark::State& state) {
    setup();
    Duel_Fighter_Data enemy = winged();
    enemy.hp = 5000;
    std::vector<double> us;
    for (auto _ : state) {
        // One sample covers the opening and 480 frames. The close stays outside it and lets the
        // next iteration start a new replay.
        us.push_back(benchtiming::micros([&] {
            PushUI(UI_DaoHu_TiaoZhan_Main(enemy, 1));
            frames(60 * 8);
        }));
        CloseUI_DaoHu_TiaoZhan_Main();
    }
    state.counters["whole_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_DuelReplayWhole);

}  // namespace
