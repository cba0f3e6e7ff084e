// The main HUD at the size of a busy map, headless:
//
// - one world frame on 1004 with 300 actors walking, the HUD with every panel it pushes and
//   500 timers running, in milliseconds at the median, and the HUD's own per-frame work in it
//   (the bar smoothing while a change eases, the toast, arrow and experience steps of the
//   world's frame), in milliseconds at the median;
// - building the HUD with its panels (UI_Player_Head), in milliseconds at the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "benchmarks/BenchWorld.h"
#include "client/frame/Layout.h"
#include "client/frame/Timer.h"
#include "client/hud/MainHud.h"
#include "client/hud/PlayerHead.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/Movement.h"
#include "engine/core/MainQueue.h"
#include "benchmarks/BenchTiming.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;
constexpr int kMap = 1004;
constexpr int kActors = 300;
constexpr int kTimers = 500;

struct HudWorld : BenchWorld {
    HudWorld() : BenchWorld(kMap, 20, 40) { fresh(kMap, 20, 40); }
    void fresh(int mapId, int x, int y) {
        client::resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        client::loadMapInfoTable();
        client::loadDataTable("mydb_exp_tbl");
        loadLayoutPart(2);
        // The world under the game scene's screens, as entering the game puts it.
        native::GameDirector::getInstance().run_game_scene();
        engine::Node* layer = client::createWorld(mapId, x, y, client::playerActorKey(1));
        if (native::GameScene* game = native::GameDirector::getInstance().get_game_scene()) {
            game->setBackGroup(layer);
        }
    }
};

// 300 actors around the main role that walk to random cells near them.
std::vector<ActorKey> populate(std::mt19937& random) {
    std::vector<ActorKey> walkers;
    const char* kinds[] = {"Player-", "NPC-", "Monster-"};
    for (int i = 0; i < kActors; ++i) {
        const ActorKey key = std::string(kinds[i % 3]) + std::to_string(1000 + i);
        Actor_Data a;
        const MapCell c{static_cast<int64_t>(10 + random() % 20),
                        static_cast<int64_t>(32 + random() % 15)};
        *a.LogicPos = c;
        *a.TagLogicPos = c;
        *a.PointPos = {c.x * 64 + 32.0, c.y * 64 + 32.0};
        a.RunSpeed = 3;
        Player_AddPlayer(key, a);
        if (i % 3 != 1) walkers.push_back(key);
    }
    return walkers;
}

void walk(const std::vector<ActorKey>& walkers, std::mt19937& random) {
    for (const ActorKey& key : walkers) {
        const Actor_Data* a = Player_GetPlayers(key);
        if (!a || a->MoveAction == 1) continue;
        Player_RunTo(key, a->LogicPos->x + static_cast<int64_t>(random() % 7) - 3,
                     a->LogicPos->y + static_cast<int64_t>(random() % 7) - 3, false, true, true);
    }
}

void BM_HudFrame300Actors(benchmark::State& state) {
    HudWorld w;
    std::mt19937 random(5);
    const std::vector<ActorKey> walkers = populate(random);
    for (int i = 0; i < kTimers; ++i) {
        Timer_Create([](double) { return true; }, "bench" + std::to_string(i));
    }
    for (int i = 0; i < 30; ++i) w.frame();
    engine::mainQueue().drain();
    Actor_Attribute& role = *Player_GetPlayers()->Attribute;
    role.HPMax = 10000;
    role.MPMax = 5000;
    const WorldHudHooks& hud = worldHudHooks();
    std::vector<double> frameMs, hudMs;
    int64_t hp = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        walk(walkers, random);
        // A hit every half second keeps the HP bar easing.
        if (frameMs.size() % 30 == 0) hp = hp > 2000 ? hp - 1500 : 10000;
        role.HP = hp;
        state.ResumeTiming();
        const auto start = WallClock::now();
        w.frame();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        state.PauseTiming();
        // The HUD's share, run on its own: the smoothing of this frame and the HUD step.
        role.HP = hp - 1;
        const auto hudStart = WallClock::now();
        PlayerHead_SmoothBars(1.0 / 60);
        hud.missionAniUpdate();
        hud.addArrow();
        if (hud.expPending()) hud.displayExp();
        hudMs.push_back(
            std::chrono::duration<double, std::milli>(WallClock::now() - hudStart).count());
        state.ResumeTiming();
    }
    state.counters["hud_built"] = getPlayerHeadNode() != nullptr;
    state.counters["frame_ms"] = benchtiming::median(frameMs);
    state.counters["hud_ms"] = benchtiming::median(hudMs);
}
BENCHMARK(BM_HudFrame300Actors)->Iterations(2000);

void BM_HudBuild(benchmark::State& state) {
    HudWorld w;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = WallClock::now();
        engine::Node* root = UI_Player_Head();
        ms.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        benchmark::DoNotOptimize(root);
    }
    state.counters["build_ms"] = benchtiming::median(ms);
}
BENCHMARK(BM_HudBuild)->Iterations(50);

}  // namespace
