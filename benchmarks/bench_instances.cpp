// The instance screens' costs on the main thread, on the shipped layouts and tables:
//
// - the hub opened on its personal tab over 400 personal rows (list built, sorted, drawn);
// - a status answer 20-35 of 8 copies and 200 new-copy entries with the hub open on tab 4;
// - the entry dialog opened on the treasure pavilion and on a sky-tower difficulty;
// - the in-instance HUD's share of a frame on a personal story map: the direction arrow, the
//   auto-run over 300 actors, the countdown and two sword pointers;
// - one pass of the gold instance's death watcher over 300 actors of which ten have died;
// - the sweep rewards' order over 1,000 entries;
// - the end panel's opening.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_equip.pb.h"
#include "about_equip_2.pb.h"
#include "about_fight_2.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/Modules.h"
#include "client/hud/AutoFight.h"
#include "client/instances/Accomplished.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/InstanceHub.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"

using namespace client;

namespace {

constexpr int kPersonalRows = 400;
constexpr int kCrowd = 300;
// The sky tower's floors 7102 to 7120 but the fourteenth, which the shipped map table lacks.
constexpr int kAddedTowerFloors = 18;
int64_t addedTowerFloor(int64_t i) { return 7102 + i + (i >= 12 ? 1 : 0); }

// The modules of the hub, its cards, the entry dialog, the HUD and the end panel.
void requireInstanceModules() {
    defineClientModules();
    for (const char* path : {"src/config/mydb_InstanceInfo_tbl", "res/UIEditor/Code/instances/4-1",
                             "res/UIEditor/Code/instances/4-2", "res/UIEditor/Code/instances/4-3",
                             "res/UIEditor/Code/instances/4-5", "res/UIEditor/Code/instances/10-1"}) {
        require(path);
    }
    loadItemBaseTable();
    loadSysMsgTable();
    loadDataTable(kVipTable);
    loadDataTable("wx2_mydb_monster_tbl");
}

// The hub over 400 personal rows: ids 1001 to 4991 ending in 1, the shipped row 1011's
// fields with the level limits spread.
struct Hub : BenchScreen {
    benchdata::GrownTables grown{"instances"};
    Hub() {
        grown.growKeys(kInstanceTable, kPersonalRows, [](int64_t i) {
            nlohmann::json row = {{"InstanceName", "个人副本"}, {"MapID", 6201}, {"TimeLong", 300},
                                  {"LimitLevel", 10 + i % 90}, {"nStoryTime", 3},
                                  {"DropList", "10031,10032,10033"}, {"SLBackIcon", 44101 + i % 3}};
            return row;
        }, [](int64_t i) { return 1001 + 10 * i; });
        // The sky tower's first difficulty, floors 7101 to 7120, each a map of its own: the
        // shipped map table holds the first and the fourteenth, and the rest are added on
        // the fourteenth's map, so that the entry dialog shows a floor whose map has its rows.
        grown.growKeys("mydb_mapinfo_tbl", kAddedTowerFloors, [](int64_t i) {
            return nlohmann::json{{"MapName", "通天塔" + std::to_string(addedTowerFloor(i) - 7100) + "层"},
                                  {"MapFileName", 7114}, {"Recommendedgrade", 1},
                                  {"Pathfinding", 1}, {"MapType", 0}, {"MapMusic", "7114"},
                                  {"InstanceType", 0}, {"nSpecialMark", 0},
                                  {"dwBossRoomMonsterID", 0}};
        }, addedTowerFloor);
        requireInstanceModules();
        loadMapInfoTable();
        addBenchMainRole(60);
        loadTimerFacility();
    }
    void frames(int n) { engine::Director::instance().runFrames(n, 1.0f / 60, &clock); }
    void open(int page) {
        if (engine::Node* root = UI_Main_FuBen(page, false, nullptr)) scene->addChild(root);
    }
    void close() {
        CloseUI_Main_FuBen(true);
        frames(2);
    }
};

void BM_InstanceHubOpen(benchmark::State& state) {
    Hub h;
    h.open(1);
    h.close();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, [&h] { h.open(1); }, [&h] { h.close(); });
    h.open(1);
    if (FuBen_Page1_Data().size() < kPersonalRows) state.SkipWithError("the personal list is short");
    h.close();
}
BENCHMARK(BM_InstanceHubOpen)->Unit(benchmark::kMillisecond);

void BM_InsStatus20_35(benchmark::State& state) {
    Hub h;
    h.open(4);
    netData::stQueryInsStatusRet msg;
    msg.set_nusedcnt(2);
    msg.set_ntotalcnt(5);
    for (int copy : {1, 2, 3, 6, 12, 13, 14, 16}) {
        netData::InsStatus* s = msg.add_infos();
        s->set_btcopynum(copy);
        s->set_bcanenter(1);
    }
    for (int i = 0; i < 200; ++i) {
        netData::InsStatus* s = msg.add_mulcopyinfo();
        s->set_btcopynum(1 + i % 10);
        s->set_bcanenter(i % 3);
    }
    const std::string body = msg.SerializeAsString();
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&body] {
            netData::stQueryInsStatusRet answer;
            answer.ParseFromString(body);
            CallBack_20_35(answer);
        }));
    }
    if (getMultiFuBenCount().Max_MultiFuBenCount != 5) state.SkipWithError("the answer was not read");
    state.counters["answer_ms"] = benchtiming::median(us) / 1000;
    h.close();
}
BENCHMARK(BM_InsStatus20_35);


void BM_EntryDialogOpen(benchmark::State& state) {
    const std::string type = state.range(0) == 0 ? kPavilionType : "通天塔";
    Hub h;
    auto open = [&h, &type] {
        if (engine::Node* root = UI_Main_FuBen_Enter(type, nullptr)) h.scene->addChild(root);
    };
    auto close = [&h] {
        CloseUI_Main_FuBen_Enter();
        h.frames(60);
    };
    timeOpening(state, open, close, getMainFuBenEnterNode, "the entry dialog did not open");
}
BENCHMARK(BM_EntryDialogOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The game scene and its world on the personal story map 6202 with 300 living monsters near
// the role, as data (the crowd's drawing is the world's cost, not the HUD's).
struct StoryMap : BenchClient {
    StoryMap() {
        resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadLayoutPart(2);
        loadMapInfoTable();
        loadDataTable("mydb_mapgate_tbl");
        requireInstanceModules();
        loadDataTable("mydb_Juqing_tbl");
        loadDataTable("mydb_mapinfo_tbl");
        loadTimerFacility();
        native::GameDirector::getInstance().run_game_scene();
        createWorld(6202, 10, 40, playerActorKey(1));
        for (int i = 0; i < kCrowd; ++i) {
            Actor_Data m;
            m.Type = kActorMonster;
            m.TableModelID = 1001;
            m.Attribute->HP = 100;
            *m.LogicPos = *m.TagLogicPos = {20 + i % 30, 30 + i / 30};
            *m.PointPos = {static_cast<double>(m.LogicPos->x * 64 + 32),
                           static_cast<double>(m.LogicPos->y * 64 + 32)};
            Player_AddPlayer(ActorKey("Monster-" + std::to_string(1000 + i)), m);
        }
    }
    ~StoryMap() {
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
    }
    void frame() { engine::Director::instance().runFrames(1, 1.0f / 60, &clock); }
};

void BM_FightingHudFrame(benchmark::State& state) {
    StoryMap w;
    for (int i = 0; i < 120; ++i) w.frame();
    std::vector<double> bare;
    for (int i = 0; i < 240; ++i) bare.push_back(benchtiming::micros([&w] { w.frame(); }));
    GetFuBen_Data().Types = kPersonalType;
    GetFuBen_Data().Index = 1021;
    netData::stPCRightInfo progress;
    progress.set_lefttime(100000);
    progress.set_ntotalnum(300);
    progress.set_nnownum(300);
    progress.set_nnowwave(1);
    progress.set_ntotalwave(3);
    CallBack_7_67(progress);
    LeaveTips();
    LeaveTips();
    engine::textureCache().waitIdle();
    for (int i = 0; i < 60; ++i) w.frame();
    const double left = fuBenCountdown();
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&w] { w.frame(); }));
    for (int i = 0; i < 7; ++i) w.frame();  // past one countdown tick, however few frames were timed
    if (!getFuBenFight_Node()) state.SkipWithError("the HUD is not open");
    if (fuBenCountdown() >= left) state.SkipWithError("the countdown does not run");
    if (!GetIsAutoFight()) state.SkipWithError("the auto-run did not engage the crowd");
    // The slowest frames carry the auto-run's and the countdown's ticks.
    state.counters["frame_us"] = std::max(0.0, benchtiming::p99(us) - benchtiming::median(bare));
    CloseUI_FuBen_Fighting();
}
BENCHMARK(BM_FightingHudFrame);

void BM_GoldWatcher300(benchmark::State& state) {
    StoryMap w;
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [key, actor] : Player_GetAllPlayers()) {
            if (actor && actor->Type == kActorMonster) actor->Attribute->HP = 100;
        }
        goldWatch();
        int died = 0;
        for (const auto& [key, actor] : Player_GetAllPlayers()) {
            if (actor && actor->Type == kActorMonster && died < 10 && ++died) actor->Attribute->HP = 0;
        }
        state.ResumeTiming();
        us.push_back(benchtiming::micros([] { goldWatch(); }));
    }
    state.counters["tick_us"] = benchtiming::median(us);
}
BENCHMARK(BM_GoldWatcher300);

void BM_RewardSort1000(benchmark::State& state) {
    BenchScreen screen;
    loadItemBaseTable();
    const int64_t kinds[] = {966101, 966102, 966103, 966104, 908014, 0};
    std::vector<SDangReward> items;
    for (int i = 0; i < 1000; ++i) items.push_back({kinds[i % 6], 1 + i});
    std::vector<double> us;
    size_t sorted = 0;
    for (auto _ : state) {
        std::vector<SDangReward> out;
        us.push_back(benchtiming::micros([&] { Table_Reward_Sort(out, items); }));
        sorted = out.size();
    }
    if (sorted != items.size()) state.SkipWithError("entries went missing");
    state.counters["sort_us"] = benchtiming::median(us);
}
BENCHMARK(BM_RewardSort1000);

void BM_EndPanelOpen(benchmark::State& state) {
    Hub h;
    native::GameDirector::getInstance().run_game_scene();
    netData::stCopyEndPanel msg;
    msg.set_btcopynum(1);
    msg.set_nawardnum(1000);
    msg.set_ncost_4(100);
    msg.set_ncost_8(300);
    msg.set_bmulti(1);
    auto open = [&msg] { CallBack_20_5(msg); };
    auto close = [&h] {
        CloseUI_Accomplished();
        h.frames(60);
    };
    timeOpening(state, open, close, getAccomplishedNode, "the end panel did not open");
}
BENCHMARK(BM_EndPanelOpen)->Unit(benchmark::kMillisecond);

}  // namespace
