// The personal instances', the sky tower's and the forbidden area's costs on the main thread,
// on the shipped layouts and tables:
//
// - a progress answer 7-65 of 500 records against 2,000 personal rows;
// - the personal entry screen's opening;
// - the tower reward list opened on 20 floors of six prizes each;
// - a frame of the floor panel with a rising banner, a growing five-element banner and the HUD;
// - a frame of the tower sweep stamping into its twentieth box;
// - the forbidden area's stage shown with six super rewards;
// - a frame of the personal sweep revealing a twelve-item row below 50 revealed rows;
// - a frame of the unlock popup with its five cards animating.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "about_fight_2.pb.h"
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
#include "client/instances/SingleFBOpen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/instances/SingleFuBenSweep.h"
#include "client/instances/SkyTower.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "engine/ui/ListView.h"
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

// The instance modules, layouts and tables the screens read, a level-60 main role and every
// function open (the tower's panel opens whatever the unlock records say).
void loadSoloScreens() {
    defineClientModules();
    for (const char* path : {"src/config/mydb_InstanceInfo_tbl", "src/config/mydb_forbidarea_tbl",
                             "res/UIEditor/Code/instances/4-1", "res/UIEditor/Code/instances/4-8",
                             "res/UIEditor/Code/instances/10-1"}) {
        require(path);
    }
    // The start-up half too: the messages these screens show go to the top layer, whose
    // layout is there.
    loadLayoutPart(1);
    loadLayoutPart(2);
    loadInstanceData();
    loadItemBaseTable();
    loadSysMsgTable();
    addBenchMainRole(60);
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{}; };
}

struct Tower : BenchGameScene {
    benchdata::GrownTables grown{"sky-tower"};
    Tower() {
        grown.growKeys(kInstanceTable, kFloors, [](int64_t i) {
            return nlohmann::json{{"InsName", "通天塔4"}, {"FirstPrize", sixPrizes(static_cast<int>(i) + 1)},
                                  {"DropList", "908001:908002"}, {"TraderMap", 0}, {"MasterMap", 1},
                                  {"WinStr", "本层已通关"}, {"DstrWel", "欢迎挑战"}};
        }, [](int64_t i) { return 7401 + i; });
        loadSoloScreens();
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

void BM_SweepRevealFrame(benchmark::State& state) {
    Tower t;
    require("res/UIEditor/Code/instances/4-6");
    require("res/UIEditor/Code/instances/4-7");
    netData::stPersonalCpinfo progress;
    auto* record = progress.add_cpinfos();
    record->set_cpno(1001);
    record->set_firstp(1);
    CallBack_7_65(progress);
    PushUI(UI_Single_FuBenSweep(1001));
    netData::stSweepPerCopyRet reply;
    reply.set_ncopyexp(5000);
    for (int k = 0; k < 12; ++k) {
        auto* item = reply.add_itemdata();
        item->set_dwbaseid(908001 + k % 5);
        item->set_dwcount(k + 1);
    }
    // Twelve items one every 0.31 s: the row is revealed within 224 frames.
    constexpr size_t kRevealFrames = 230;
    for (int row = 0; row < 50; ++row) {
        CallBack_7_62(reply);
        t.frames(kRevealFrames);
    }
    auto* list = dynamic_cast<engine::ListView*>(
        FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSSList));
    engine::textureCache().waitIdle();
    std::vector<double> bare;
    for (int i = 0; i < 60; ++i) bare.push_back(benchtiming::micros([&t] { t.frames(1); }));
    // The 51st row, revealed again each time its twelve items are in.
    CallBack_7_62(reply);
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&t] { t.frames(1); }));
        if (us.size() % kRevealFrames == 0 && list) {
            state.PauseTiming();
            list->removeLastItem();
            CallBack_7_62(reply);
            state.ResumeTiming();
        }
    }
    if (!list || list->getItemCount() < 51) state.SkipWithError("the result rows went missing");
    // One frame in nineteen brings an item in: the 99th percentile is a frame that does.
    state.counters["frame_us"] = std::max(0.0, benchtiming::p99(us) - benchtiming::median(bare));
    CloseUI_Single_FuBenSweep();
}
BENCHMARK(BM_SweepRevealFrame);

// The shipped personal rows with two more normal ones: five open between levels 20 and 60.
struct Unlock : BenchGameScene {
    benchdata::GrownTables grown{"unlock"};
    Unlock() {
        grown.growKeys(kInstanceTable, 2, [](int64_t i) {
            return nlohmann::json{{"InsName", "个人副本"}, {"LimitLevel", 42 + 6 * i}, {"nStoryTime", 2}};
        }, [](int64_t i) { return 1041 + 10 * i; });
        loadSoloScreens();
    }
};

void BM_UnlockPopupFrame(benchmark::State& state) {
    Unlock u;
    const std::vector<int64_t> ids{1011, 1021, 1031, 1041, 1051};
    engine::textureCache().waitIdle();
    std::vector<double> bare;
    for (int i = 0; i < 60; ++i) bare.push_back(benchtiming::micros([&u] { u.frames(1); }));
    // Each card's animation ends at 2.3 s: the popup opens again after 138 frames.
    constexpr size_t kCardFrames = 138;
    PushUI(UI_SingleFB_Open2(ids));
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&u] { u.frames(1); }));
        if (us.size() % kCardFrames == 0) {
            state.PauseTiming();
            CloseUI_SingleFB_Open2();
            PushUI(UI_SingleFB_Open2(ids));
            state.ResumeTiming();
        }
    }
    if (!FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSOFirstCard + 4))
        state.SkipWithError("the unlock popup did not open with five cards");
    state.counters["frame_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
    CloseUI_SingleFB_Open2();
}
BENCHMARK(BM_UnlockPopupFrame);

}  // namespace
