// The boss challenges' costs on the main thread, on the shipped layouts and the boss table
// grown to 200 bosses:
//
// - the boss list opened with 200 bosses in the status map;
// - a status answer 2-25 of 200 entries with the list open;
// - the war-god tower opened on a 100-floor table with 60 floors open;
// - a page answer 19-79 with the tower open;
// - a wasteland answer 28-134 of 100 entries as a first reply (rows built and sorted, the
//   reminders reported);
// - the wasteland panel opened on 100 rows;
// - a frame of the open tower, its marker bobbing and its floor-reward button wobbling;
// - a frame of the tower's fight HUD through its countdown, the warning sword, the pass's
//   stamps and the sword on the leave button.
#include <benchmark/benchmark.h>

#include <vector>

#include "about_activities.pb.h"
#include "about_logic_2.pb.h"
#include "about_pet_3.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTower.h"
#include "client/instances/MarsTowerFight.h"
#include "client/instances/Wasteland.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"

using namespace client;

namespace {

constexpr int kBosses = 200;

struct Bosses : BenchGameScene {
    benchdata::GrownTables grown{"bosses"};
    netData::stQueryGetBossInfoRet reply;
    Bosses() {
        grown.growKeys(kBossTable, kBosses, [](int64_t i) {
            return nlohmann::json{{"BossName", "首领"}, {"nLimitLV", 10 + i % 50}, {"BossLevel", "60级"},
                                  {"BossModel", 41502}, {"BossPicture", 3601}, {"PropsFall", "11105|12306"},
                                  {"SpecialDrop", "5301364-12223"}, {"chNeedItem", 0}, {"chNeddItemNum", 0},
                                  {"chRefreshTime", "每2小时刷新"}, {"boss_map_id", 8010}, {"BossSkills", "0"},
                                  {"BossSkillsTwo", "0"}, {"BossSkillsThree", "0"}, {"BossSkillsFour", "0"},
                                  {"BossSkillsFive", "0"}};
        }, [](int64_t i) { return 3601 + i; });
        defineClientModules();
        for (const char* path : {"src/config/mydb_Boss_tbl", kBossModule}) require(path);
        loadLayoutPart(2);
        loadItemBaseTable();
        loadSysMsgTable();
        loadDataTable("wx2_mydb_monster_tbl");
        loadMapInfoTable();
        addBenchMainRole(60);
        for (int i = 0; i < kBosses; ++i) {
            auto* b = reply.add_bossinfos();
            b->set_dwmonid(3601 + i);
            b->set_boislive(i % 2);
            b->set_dwcurhp(i % 2 ? 1000 : 0);
            b->set_btfreshhour(i % 24);
            b->set_btfreshmin(i % 60);
        }
        // The first reply only fills the status map.
        CallBack_2_25(reply);
    }
};

void BM_BossListOpen(benchmark::State& state) {
    Bosses b;
    timePushedScreen(state, b, [] { return UI_ChallengeBoss(); }, CloseUI_ChallengeBoss, getChallengeBossNode,
                     "the boss list did not open");
}
BENCHMARK(BM_BossListOpen)->Unit(benchmark::kMillisecond);

void BM_BossStatusReply200(benchmark::State& state) {
    Bosses b;
    PushUI(UI_ChallengeBoss());
    b.frames(2);
    engine::textureCache().waitIdle();
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&b] { CallBack_2_25(b.reply); }));
    if (!getChallengeBossNode()) state.SkipWithError("the boss list is not open");
    state.counters["reply_us"] = benchtiming::median(us);
}
BENCHMARK(BM_BossStatusReply200);

constexpr int kTowerFloors = 100, kOpenFloors = 60;

struct WarGodTower : BenchGameScene {
    benchdata::GrownTables grown{"war-god-tower"};
    netData::stBattleTowerHPageInfo page;
    WarGodTower() {
        grown.growKeys(kMarsTowerTable, kTowerFloors, [](int64_t i) {
            return nlohmann::json{{"FloorReward", i % 3 == 2 ? "0" : "5301364-1|12223-1"},
                                  {"CleanReward", "9399999,20000|12223,1"}, {"NeedLev", 32 + i / 4}};
        }, [](int64_t i) { return 1 + i; });
        defineClientModules();
        for (const char* path : {"src/config/mydb_ZhanShen_Jiangli", kMarsTowerModule}) require(path);
        loadLayoutPart(2);
        loadItemBaseTable();
        loadSysMsgTable();
        loadDataTable("mydb_DailyActivity_tbl");
        addBenchMainRole(80);
        page.set_nleftcnt(3);
        page.set_nrank(12);
        page.set_opentopfloor(kOpenFloors);
        page.set_passtopfloor(kOpenFloors - 1);
        page.set_topfloorofreward(kOpenFloors - 1);
        page.add_rwdrecord(0x0000ffff);
        page.add_rwdrecord(0x00000fff);
        CallBack_19_79(page);
    }
};

void BM_MarsTowerOpen(benchmark::State& state) {
    WarGodTower t;
    timePushedScreen(state, t, [] { return UI_MarsTower(); }, CloseUI_MarsTower, g_ReturnMarsTowerMain,
                     "the tower did not open");
}
BENCHMARK(BM_MarsTowerOpen)->Unit(benchmark::kMillisecond);

void BM_MarsTowerPageInfo(benchmark::State& state) {
    WarGodTower t;
    PushUI(UI_MarsTower());
    t.frames(2);
    engine::textureCache().waitIdle();
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(benchtiming::micros([&t] { CallBack_19_79(t.page); }) / 1000);
    if (!g_ReturnMarsTowerMain()) state.SkipWithError("the tower is not open");
    state.counters["answer_ms"] = benchtiming::median(ms);
}
BENCHMARK(BM_MarsTowerPageInfo);

void BM_MarsTowerFrame(benchmark::State& state) {
    WarGodTower t;
    std::vector<double> bare;
    for (int i = 0; i < 120; ++i) bare.push_back(benchtiming::micros([&t] { t.frames(1); }));
    PushUI(UI_MarsTower());
    engine::textureCache().waitIdle();
    t.frames(60);  // past the hold that puts the list back to its bottom
    engine::Node* marker = FindWidByTagEx(aaasss(), kTowerMarker);
    engine::Node* mark = FindWidByTagEx(g_ReturnMarsTowerMain(), kTowerFloorAward);
    const float bob = marker ? marker->getPositionY() : 0;
    bool bobbed = false, wobbled = false;
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&t] { t.frames(1); }));
        bobbed = bobbed || (marker && marker->getPositionY() != bob);
        wobbled = wobbled || (mark && mark->getRotation() != 0);
    }
    if (!g_ReturnMarsTowerMain()) state.SkipWithError("the tower is not open");
    if (!marsTowerRewardMark()) state.SkipWithError("the floor-reward button wears no reward mark");
    if (!bobbed) state.SkipWithError("no floor row carries a bobbing marker");
    if (!wobbled && us.size() > 120) state.SkipWithError("the floor-reward button does not wobble");
    state.counters["frame_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
    CloseUI_MarsTower();
}
BENCHMARK(BM_MarsTowerFrame);

// Four seconds of the fight HUD's frames: the countdown, the warning sword from the first
// second (20 s left), and at the third the pass's stamps with the sword on the leave button
// (the pass takes the warning sword down).
constexpr int kFightFrames = 240;

void BM_MarsTowerFightHudFrame(benchmark::State& state) {
    WarGodTower t;
    loadLayoutPart(2);
    std::vector<double> bare;
    for (int i = 0; i < 120; ++i) bare.push_back(benchtiming::micros([&t] { t.frames(1); }));
    PushUI(UI_MarsTowerFightInfo());
    netData::stBattleTowerCopyInfo time;
    time.set_nlefttime(21);
    time.set_nleftmon(3);
    CallBack_19_78(time);
    CallBack_19_80(netData::stBattleTowerSuccPass());
    engine::textureCache().waitIdle();
    bool warned = false;
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&t] { t.frames(1); }));
        if (engine::Node* hud = getMarsTowerFightNode(); hud && FindWidByTagEx(hud, kFightWarningSword)) warned = true;
    }
    engine::Node* hud = getMarsTowerFightNode();
    if (!hud) state.SkipWithError("the HUD is not open");
    if (!warned) state.SkipWithError("the warning sword never hung");
    if (!marsTowerStampOverlay() || !hud || !FindWidByTagEx(hud, kFightLeaveSword))
        state.SkipWithError("the pass was not stamped");
    // The slowest frames carry the ticks, the sword's hanging and the stamps.
    state.counters["frame_us"] = std::max(0.0, benchtiming::p99(us) - benchtiming::median(bare));
    CloseUI_MarsTowerFightInfo();
}
BENCHMARK(BM_MarsTowerFightHudFrame)->Iterations(kFightFrames);

// A wasteland answer of 100 entries, both states, some killers empty.
netData::stDemonBurialWastelandPanel_Ret wastelandAnswer100() {
    netData::stDemonBurialWastelandPanel_Ret msg;
    for (int i = 0; i < 100; ++i) {
        auto* info = msg.add_bossinfos();
        info->set_status(i % 2);
        info->set_bossid(423601 + i % 5);
        info->set_killername(i % 3 ? "kid" : "");
    }
    return msg;
}

void BM_YZLandReply100(benchmark::State& state) {
    BenchGameScene game;
    defineClientModules();
    require(kYZLandModule);
    loadDataTable("wx2_mydb_monster_tbl");
    int reminders = 0;
    const BossHudHooks saved = bossHudHooks();
    bossHudHooks().keyEventTips = [&reminders](int, int64_t, bool, int64_t) { ++reminders; };
    const netData::stDemonBurialWastelandPanel_Ret msg = wastelandAnswer100();
    std::vector<double> us;
    for (auto _ : state) {
        g_ClearYZLandInit();
        us.push_back(benchtiming::micros([&msg] { CallBack_28_134(msg); }));
    }
    if (reminders == 0 || getYZLandNode()) state.SkipWithError("a first reply reports its reminders and opens nothing");
    state.counters["reply_us"] = benchtiming::median(us);
    bossHudHooks() = saved;
}
BENCHMARK(BM_YZLandReply100);

void BM_YZLandOpen(benchmark::State& state) {
    BenchGameScene game;
    defineClientModules();
    for (const char* path : {"src/config/mydb_yaozhonghuangyuan_tbl", kYZLandModule}) require(path);
    loadLayoutPart(2);
    loadItemBaseTable();
    loadSysMsgTable();
    loadDataTable("wx2_mydb_monster_tbl");
    addBenchMainRole(60);
    const netData::stDemonBurialWastelandPanel_Ret msg = wastelandAnswer100();
    CallBack_28_134(msg);  // the first reply only fills the rows
    if (g_getYZBossList().size() != 100) state.SkipWithError("the rows were not filled");
    timePushedScreen(state, game, [] { return UI_YZ_Land(2); }, CloseUI_YZ_Land, getYZLandNode,
                     "the wasteland panel did not open");
}
BENCHMARK(BM_YZLandOpen)->Unit(benchmark::kMillisecond);

}  // namespace
