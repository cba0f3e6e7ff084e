// The story instances' and the offline resolution's costs on the main thread: resolving a
// sword rain (200300) and a staff strike (200100) with 200 monsters on the map, one offline
// tick with 200 monsters and 60 burning tiles, one driver tick of the story HUD with 300
// actors, opening a talk window, and one frame of the story HUD with its arrow, countdown, a
// typing talk window and a popping monster bubble. The prologue's on the story map 8500: one
// monster-AI tick with 100 monsters and 60 burning tiles, resolving 200300 and one bond pulse
// with 100 monsters in range, one frame of scene 9 at its busiest and opening a story line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_logic_4.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/skills/SkillTable.h"
#include "client/story/OfflineFights.h"
#include "client/story/Overlays.h"
#include "client/story/Prologue.h"
#include "client/story/PrologueScenes.h"
#include "client/story/StoryPictures.h"
#include "client/story/SingleMode.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryHud.h"
#include "client/story/StoryTalk.h"
#include "client/world/BattleShow.h"
#include "client/world/GameScene.h"

using namespace client;

namespace {

constexpr int kStoryMap = 4401;
constexpr int64_t kWaveMonster = 44013;

// The world on the first story instance under the game scene's screens, with the story
// tables and layouts, and a crowd of monsters around the main role.
struct StoryWorld : BenchWorld {
    // far: the monsters stand more than 12 cells from the main role; else they stand every
    // third cell around it, so that about a quarter of a fire square's cells hold one.
    explicit StoryWorld(int monsters, bool far = false) {
        resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadMapInfoTable();
        declareStoryTables();
        for (const char* t : {"mydb_Juqing_tbl", "mydb_CGgroup_tbl", "wx2_mydb_monster_tbl",
                              "mydb_mapinfo_tbl", "mydb_exp_tbl", kSkillTable, kStatusTable}) {
            loadDataTable(t);
        }
        loadLayoutPart(2);
        native::GameDirector::getInstance().run_game_scene();
        engine::Node* layer = createWorld(kStoryMap, 60, 45, playerActorKey(1));
        if (native::GameScene* game = native::GameDirector::getInstance().get_game_scene()) {
            game->setBackGroup(layer);
        }
        // The map's loading over, the story HUD open and its opening chain skipped.
        drain(120);
        PushUI(UI_JuQing_FuBen_Fighting());
        skipJuQingTalk();
        Close_JuQing_Monster_Talk();
        for (int i = 0; i < monsters; ++i) {
            const ActorKey key("Monster-" + std::to_string(5000 + i));
            Player_Create(key, kWaveMonster,
                          far ? CellPos{80 + i % 20, 20 + i / 20}
                              : CellPos{20 + 3 * (i % 20), 20 + 3 * (i / 20)});
            Actor_Data* m = Player_GetPlayers(key);
            m->Type = 3;
            m->Attribute->HP = 1000000000;
        }
    }
    // Lets the hits and timers of earlier casts land, untimed.
    void drain(int frames) {
        for (int i = 0; i < frames; ++i) frame();
    }
};

void useSkill(benchmark::State& state, int64_t skill) {
    StoryWorld world(200);
    Test_OffLine_Mode = true;
    const std::optional<int64_t> row = FindSkillIndexByIDandLevel(skill, 1);
    const ActorKey target("Monster-5040");
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros(
            [&] { USESKILL_SINGLE(Player_GetMainRole(), row, target, 60, 45, 0); }));
        state.PauseTiming();
        world.drain(2);
        state.ResumeTiming();
    }
    state.counters["us"] = benchtiming::median(us);
    Test_OffLine_Mode = false;
}

void BM_UseSkillSingle(benchmark::State& state) { useSkill(state, state.range(0)); }
BENCHMARK(BM_UseSkillSingle)->Arg(200300)->Arg(200100)->Unit(benchmark::kMicrosecond);

void BM_OfflineTick200(benchmark::State& state) {
    StoryWorld world(200);
    Test_OffLine_Mode = true;
    setSingleModeCombat(true);
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        // Sixty tiles among the monsters (fifteen of them in the fire), fresh each time so
        // that none runs out.
        resetOfflineFights();
        for (int i = 0; i < 15; ++i) {
            USESKILL_SINGLE(Player_GetMainRole(), FindSkillIndexByIDandLevel(200200, 1),
                            Player_GetMainRole(), 52 + 2 * (i % 8), 38 + 2 * (i / 8), 0);
        }
        state.ResumeTiming();
        us.push_back(benchtiming::micros([] { offlineTickOnce(); }));
    }
    if (offlineTiles().size() != 60) state.SkipWithError("not sixty tiles");
    state.counters["us"] = benchtiming::median(us);
    Test_OffLine_Mode = false;
}
// The set-up of each tick is paused and far longer than the tick itself: with no fixed count
// the library would keep adding iterations to fill its measured time.
BENCHMARK(BM_OfflineTick200)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_StoryDriverTick(benchmark::State& state) {
    StoryWorld world(300, true);
    if (!juQingHudRoot()) state.SkipWithError("the story HUD is not open");
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([] { juQingDriverTick(); }));
    state.counters["us"] = benchtiming::median(us);
}
BENCHMARK(BM_StoryDriverTick)->Unit(benchmark::kMicrosecond);

void BM_TalkWindowOpen(benchmark::State& state) {
    StoryWorld world(0);
    const std::string line = "这片幻境里，妖气越来越重了。小心，它身后还有帮手。";
    state.counters["open_ms"] = benchtiming::openMs(
        state, [&] { PushUI(UI_JuQing_Talk_L(1, "", line, true, nullptr, nullptr)); },
        [] { CloseUI_JuQing_Talk_L(); });
}
BENCHMARK(BM_TalkWindowOpen)->Unit(benchmark::kMillisecond);

void BM_StoryHudFrame(benchmark::State& state) {
    StoryWorld world(0);
    netData::stQuestCopyInfo report;
    report.set_nlefttime(300);
    report.set_ntotalmon(3);
    report.set_nleftmon(3);
    report.set_ntotalwave(3);
    report.set_nwavenow(1);
    CallBack_9_61(report);
    createTalkMonster(44011, 62, 45, 4, nullptr, nullptr);
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string line(600, 'a');
        if (!juQingTalkOpen()) PushUI(UI_JuQing_Talk_L(1, "", line, false, nullptr, nullptr));
        if (!juQingBubble()) monsterTalk(44011, "凡人，也敢闯我青丘？", false, nullptr);
        state.ResumeTiming();
        us.push_back(benchtiming::micros([&] { world.frame(); }));
    }
    state.counters["us"] = benchtiming::median(us);
}
BENCHMARK(BM_StoryHudFrame)->Unit(benchmark::kMicrosecond);

// The story map with the prologue resumed at saved step 2 (scene 9, its lines A open), the
// story layouts and tables read.
struct PrologueWorld : BenchClient {
    PrologueWorld() {
        resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadMapInfoTable();
        for (const char* t : {"wx2_mydb_monster_tbl", "mydb_npcgen_tbl", "mydb_exp_tbl",
                              kSkillTable, kSkillLearnTable, kStatusTable}) {
            loadDataTable(t);
        }
        loadLayoutPart(2);
        netData::stNewPlotStep step;
        step.set_step(2);
        CallBack_9_90(step);
        native::GameDirector::getInstance().run_game_scene();
        engine::Node* layer = createWorld(kPrologueMap, 37, 15, playerActorKey(1));
        if (native::GameScene* game = native::GameDirector::getInstance().get_game_scene()) {
            game->setBackGroup(layer);
        }
        drain(120);
    }
    ~PrologueWorld() {
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
    }
    void frame() { engine::Director::instance().runFrames(1, 1.0f / 60, &clock); }
    void drain(int frames) {
        for (int i = 0; i < frames; ++i) frame();
    }
    // The monsters of the waves' model on a square of side `side` cells around (x, y), one a
    // cell, that no hit fells.
    static void crowd(int count, int x, int y) {
        const int side = 10;
        for (int i = 0; i < count; ++i) {
            const ActorKey key("Monster-" + std::to_string(7000 + i));
            Player_Create(key, 2600, CellPos{x - side / 2 + i % side, y - side / 2 + i / side});
            Player_GetPlayers(key)->Attribute->HP = 1000000000;
        }
    }
};

void BM_PrologueAiTick(benchmark::State& state) {
    PrologueWorld world;
    CloseUI_NewGameStory_01_WithoutEndfunc();
    PrologueWorld::crowd(100, 37, 20);
    prologue().monsterAi = true;
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        // Sixty tiles among the monsters, fresh each time so that none runs out.
        resetStoryFights();
        for (int i = 0; i < 12 && burningTiles().size() < 60; ++i) {
            OrderOfMakeFire(30 + 3 * (i % 6), 17 + 5 * (i / 6));
        }
        state.ResumeTiming();
        us.push_back(benchtiming::micros([] { monsterAiTickOnce(); }));
    }
    if (burningTiles().size() < 60) state.SkipWithError("fewer than sixty tiles");
    state.counters["us"] = benchtiming::median(us);
}
BENCHMARK(BM_PrologueAiTick)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_PrologueCastResolve(benchmark::State& state) {
    PrologueWorld world;
    CloseUI_NewGameStory_01_WithoutEndfunc();
    PrologueWorld::crowd(100, 37, 20);
    const ActorKey target("Monster-7055");
    const bool bond = state.range(0) == 50002;
    const std::optional<int64_t> row = FindSkillIndexByIDandLevel(state.range(0), 1);
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&] {
            if (bond) {
                bondPulse(target, row);
            } else {
                useSkillInJuQingFuBen(Player_GetMainRole(), row, target, 37, 20, 0);
            }
        }));
        // The hits land one every 0.05 s (the bond pulse's every 0.01 s) before the next cast.
        state.PauseTiming();
        world.drain(65);
        if (Actor_Data* me = Player_GetPlayers()) me->Attribute->MP = 100000;
        state.ResumeTiming();
    }
    state.counters["us"] = benchtiming::median(us);
}
BENCHMARK(BM_PrologueCastResolve)
    ->Arg(200300)
    ->Arg(50002)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

// Scene 9 while the disciples fall: the four hosts, the three disciples and the companion
// (88 actors), bubbles over the hosts, the camera hold and the starry backdrop's drift.
void BM_Scene9Frame(benchmark::State& state) {
    PrologueWorld world;
    // Lines A and B read at once; the hosts come and stand.
    for (int i = 0; i < 3000 && !Player_GetPlayers(ActorKey("Player-5555551")); ++i) {
        CloseUI_NewGameStory_01();
        world.frame();
    }
    int actors = 0;
    for (const auto& [key, a] : Player_GetAllPlayers()) actors += key != Player_GetMainRole();
    if (actors != 88) state.SkipWithError("not 88 actors of the prologue");
    startCameraHold();
    ChangeMapJustForJuQing();
    for (int k = 1; k <= 4; ++k) Player_Say(ActorKey("Monster-10" + std::to_string(k)), "杀！");
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { world.frame(); }));
    if (Player_GetPlayers(ActorKey("Player-5555551"))->FaceTo == 3) {
        state.SkipWithError("the last fall ended within the measured frames");
    }
    state.counters["us"] = benchtiming::median(us);
}
BENCHMARK(BM_Scene9Frame)->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_StoryLineOpen(benchmark::State& state) {
    PrologueWorld world;
    CloseUI_NewGameStory_01_WithoutEndfunc();
    const std::string line = "主人好身手，这些小妖根本不是你的对手！";
    state.counters["open_ms"] = benchtiming::openMs(
        state, [&] { PushUI(UI_NewGameStory_01(kHeroPortraitSex0, "云中君", line, nullptr)); },
        [] { CloseUI_NewGameStory_01_WithoutEndfunc(); });
}
BENCHMARK(BM_StoryLineOpen)->Unit(benchmark::kMillisecond);

}  // namespace
