// The personal instances', the sky tower's and the forbidden area's costs on the main thread,
// on the shipped layouts and tables:
//
// - a progress answer 7-65 of 500 records against 2,000 personal rows;
// - the personal entry screen's opening;
// - the tower reward list opened on 20 floors of six prizes each;
// - a frame of the floor panel with a rising banner, a growing five-element banner and the HUD;
// - a frame of the tower sweep stamping into its twentieth box;
// - the forbidden area's stage shown with six super rewards.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "about_logic_4.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/ForbiddenArea.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/instances/SkyTower.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/world/WorldMsgHooks.h"

using namespace client;

namespace {

constexpr int kPersonalRows = 2000, kRecords = 500, kFloors = 20, kPrizes = 6;

// Six prizes on every floor of the fourth difficulty.
std::string sixPrizes(int floor) {
    std::string out;
    for (int k = 0; k < kPrizes; ++k) out += (k ? ":" : "") + std::to_string(908001 + k % 5) + "," + std::to_string(floor + k);
    return out;
}

struct Tower : BenchGameScene {
    benchdata::GrownTables grown{"sky-tower"};
    Tower() {
        grown.growKeys(kInstanceTable, kFloors, [](int64_t i) {
            return nlohmann::json{{"InsName", "通天塔4"}, {"FirstPrize", sixPrizes(static_cast<int>(i) + 1)},
                                  {"DropList", "908001:908002"}, {"TraderMap", 0}, {"MasterMap", 1},
                                  {"WinStr", "本层已通关"}, {"DstrWel", "欢迎挑战"}};
        }, [](int64_t i) { return 7401 + i; });
        defineClientModules();
        for (const char* path : {"src/config/mydb_InstanceInfo_tbl", "src/config/mydb_forbidarea_tbl",
                                 "res/UIEditor/Code/instances/4-1", "res/UIEditor/Code/instances/4-8",
                                 "res/UIEditor/Code/instances/10-1"}) {
            require(path);
        }
        loadLayoutPart(2);
        loadInstanceData();
        loadItemBaseTable();
        loadSysMsgTable();
        addBenchMainRole(60);
        // Every function open: the tower's panel opens whatever the unlock records say.
        worldMsgHudHooks().functionLock = [](int) { return FunctionLock{}; };
    }
};

void BM_PersonalProgress7_65(benchmark::State& state) {
    BenchScreen screen;
    benchdata::GrownTables grown{"personal"};
    grown.growKeys(kInstanceTable, kPersonalRows, [](int64_t i) {
        return nlohmann::json{{"InsName", "个人副本"}, {"LimitLevel", 10 + i % 90}, {"nStoryTime", 3}};
    }, [](int64_t i) { return 1001 + i; });
    declareInstanceTable();
    loadDataTable(kInstanceTable);
    netData::stPersonalCpinfo msg;
    msg.set_bticketcnt(1);
    for (int i = 0; i < kRecords; ++i) {
        auto* info = msg.add_cpinfos();
        info->set_cpno(1001 + 4 * i);
        info->set_firstp(i % 2);
        info->set_ccnt(i % 3);
    }
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&msg] { CallBack_7_65(msg); }));
    if (g_Getcpinfos().size() < static_cast<size_t>(kRecords)) state.SkipWithError("the records went missing");
    state.counters["answer_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_PersonalProgress7_65);

void BM_SingleEnterOpen(benchmark::State& state) {
    Tower t;
    require("res/UIEditor/Code/instances/4-6");
    timePushedScreen(state, t, [] { return UI_Single_FuBen_Enter(1011, false); }, CloseUI_Single_FuBen_Enter,
                     getSingleFuBenEnterNode, "the entry screen did not open");
}
BENCHMARK(BM_SingleEnterOpen)->Unit(benchmark::kMillisecond);

void BM_TowerRewardListOpen(benchmark::State& state) {
    Tower t;
    FuBen_Page4_Data()[3].NanDu = 4;
    FuBen_Page4_Data()[3].nTopFloor = 8;
    auto open = [&t] { PushUI(UI_TTT_ReWard("通天塔03")); t.frames(8); };
    auto close = [&t] {
        CloseUI_TTT_ReWard();
        t.frames(2);
    };
    timeOpening(state, open, close, getTTTReWardNode, "the reward list did not open");
}
BENCHMARK(BM_TowerRewardListOpen)->Unit(benchmark::kMillisecond);

void BM_TowerFloorFrame(benchmark::State& state) {
    Tower t;
    GetFuBen_Data().Types = "通天塔03";
    netData::stTDEveFloorMSG floor;
    floor.set_btfloor(5);
    floor.set_nlefttime(100000);
    floor.set_szplayername("霸主");
    CallBack_20_10(floor);
    engine::textureCache().waitIdle();
    std::vector<double> bare;
    for (int i = 0; i < 120; ++i) bare.push_back(benchtiming::micros([&t] { t.frames(1); }));
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        CloseUI_Hellow_World();
        Hellow_World("本层已通关", 100, false);
        TTT_WuXingInformation("首领五行变为：火");
        state.ResumeTiming();
        us.push_back(benchtiming::micros([&t] { t.frames(1); }));
    }
    if (!getTTTFight_Node() || !getWuXingBanner()) state.SkipWithError("the floor panel or a banner is missing");
    state.counters["frame_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
}
BENCHMARK(BM_TowerFloorFrame);

void BM_TowerSweepStampFrame(benchmark::State& state) {
    Tower t;
    PushUI(UI_TTT_SDang(14, 4));
    Table_SDang_Reward().clear();
    for (int k = 0; k < 10; ++k) Table_SDang_Reward().push_back({908001 + k % 5, k + 1});
    for (int box = 0; box < 19; ++box) {
        Table_SDang_Info().layerNo = box;
        InitUI_TTT_SDang();
    }
    t.frames(200);
    engine::textureCache().waitIdle();
    std::vector<double> bare;
    for (int i = 0; i < 60; ++i) bare.push_back(benchtiming::micros([&t] { t.frames(1); }));
    // The twentieth box, stamped again each time its ten stamps (three seconds) are done.
    constexpr size_t kStampFrames = 180;
    Table_SDang_Info().layerNo = 19;
    InitUI_TTT_SDang();
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&t] { t.frames(1); }));
        if (us.size() % kStampFrames == 0) {
            state.PauseTiming();
            InitUI_TTT_SDang();
            state.ResumeTiming();
        }
    }
    if (sDangBoxCount() < 20) state.SkipWithError("the twentieth box is missing");
    state.counters["frame_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
    CloseUI_TTT_SDang();
}
BENCHMARK(BM_TowerSweepStampFrame);

void BM_ForbiddenStageShow(benchmark::State& state) {
    Tower t;
    PushUI(UI_KF_FuBen_Main());
    netData::stNoticeForbidArea notice;
    notice.set_currentindex(1);
    notice.set_endtime(static_cast<int32_t>(t.clock.epochSeconds() + 3 * 86400));
    CallBack_2_124(notice);
    engine::textureCache().waitIdle();
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(benchtiming::micros([] { Display_KFFuBen(2); }) / 1000);
    if (!getKFFuBenMainNode()) state.SkipWithError("the stage screen did not open");
    state.counters["show_ms"] = benchtiming::median(ms);
}
BENCHMARK(BM_ForbiddenStageShow);

}  // namespace
