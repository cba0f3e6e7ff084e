// The world's frame at the size of a busy map, headless:
//
// - one frame of the world on 1004 (the main role walking, camera, tiles, the render pass and
//   the HUD step) with 300 actors in view, players and monsters walking along paths among
//   NPCs, and 500 timers running, in milliseconds at the median; with it, what a full render
//   pass handles and steps;
// - the resident memory of the process after the world has visited every sample map with 300
//   actors in view on each, in MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "client/world/World.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;
constexpr int kMap = 1004;
constexpr int kActors = 300;
constexpr int kTimers = 500;
const ActorKey kRole = playerActorKey(1);

struct World : BenchWorld {
    World() : BenchWorld(kMap, 20, 40) {}
};

// The free cells of the current map within the rectangle, where actors stand and walk.
std::vector<MapCell> freeCells(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    std::vector<MapCell> cells;
    for (int64_t y = y0; y < y1; ++y)
        for (int64_t x = x0; x < x1; ++x)
            if (Map_IsAbleMove(static_cast<int>(x), static_cast<int>(y))) cells.push_back({x, y});
    return cells;
}

// 300 actors around the main role: a third each players, NPCs and monsters.
std::vector<ActorKey> populate(const std::vector<MapCell>& cells, std::mt19937& random) {
    std::vector<ActorKey> walkers;
    const char* kinds[] = {"Player-", "NPC-", "Monster-"};
    for (int i = 0; i < kActors; ++i) {
        const ActorKey key = std::string(kinds[i % 3]) + std::to_string(1000 + i);
        const MapCell c = cells[random() % cells.size()];
        Actor_Data a;
        *a.LogicPos = c;
        *a.TagLogicPos = c;
        *a.PointPos = {c.x * 64 + 32.0, c.y * 64 + 32.0};
        a.MoveAction = 0;
        a.RunSpeed = 3;
        Player_AddPlayer(key, a);
        if (i % 3 != 1) walkers.push_back(key);
    }
    return walkers;
}

// Gives every idle walker a new path by A* to a cell nearby, as the server's moves would.
void keepWalking(const std::vector<ActorKey>& walkers, const std::vector<MapCell>& cells,
                 std::mt19937& random) {
    for (const ActorKey& key : walkers) {
        const Actor_Data* a = Player_GetPlayers(key);
        if (!a || a->MoveAction == 1) continue;
        const MapCell to = cells[random() % cells.size()];
        const int64_t gx = a->LogicPos->x + std::clamp<int64_t>(to.x - a->LogicPos->x, -6, 6);
        const int64_t gy = a->LogicPos->y + std::clamp<int64_t>(to.y - a->LogicPos->y, -6, 6);
        Player_RunTo(key, gx, gy, false, true, true);
    }
}

void BM_WorldFrameOn1004(benchmark::State& state) {
    World w;
    std::mt19937 random(3);
    const std::vector<MapCell> cells = freeCells(5, 30, 40, 50);
    const std::vector<ActorKey> walkers = populate(cells, random);
    for (int i = 0; i < kTimers; ++i)
        Timer_Create([](double) { return true; }, "bench" + std::to_string(i));
    for (int i = 0; i < 30; ++i) w.frame();  // tiles asked for, the first passes settled
    engine::mainQueue().drain();

    std::vector<double> ms;
    double handled = 0, stepped = 0, passes = 0;
    int64_t lastPass = renderPassStats().fullPasses;
    for (auto _ : state) {
        state.PauseTiming();
        keepWalking(walkers, cells, random);
        Actor_Data* role = Player_GetPlayers(kRole);
        if (role && role->MoveAction == 0) {
            const MapCell to = cells[random() % cells.size()];
            Player_RunTo(kRole, to.x, to.y, false, true, true);
        }
        state.ResumeTiming();
        const auto start = WallClock::now();
        w.frame();
        ms.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        const RenderPassStats& s = renderPassStats();
        if (s.fullPasses != lastPass) {
            lastPass = s.fullPasses;
            handled += s.handled;
            stepped += s.stepped;
            ++passes;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["frame_ms"] = ms[ms.size() / 2];
    state.counters["handled_per_pass"] = passes ? handled / passes : 0;
    state.counters["stepped_per_pass"] = passes ? stepped / passes : 0;
}
BENCHMARK(BM_WorldFrameOn1004)->Iterations(2000);

// The resident set of the process in MB, as the kernel counts it.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void BM_ResidentAfterEveryMap(benchmark::State& state) {
    for (auto _ : state) {
        World w;
        // The map-bound screens that some maps open read layouts this world does not load;
        // their lines would be all this benchmark prints.
        engine::setLogLevel(engine::LogLevel::Off);
        std::mt19937 random(9);
        std::vector<int> maps;
        for (const auto& [id, row] : mydb_mapinfo_tbl()) {
            if (!row.MapFileName) continue;
            const std::string info =
                "res/map/" + std::to_string(*row.MapFileName) + "_Info.json";
            if (engine::files().exists(info)) maps.push_back(id);
        }
        for (int map : maps) {
            if (!GameScene_SetMap(map)) continue;
            Player_SetPos(kRole, 10, 10, true);
            const std::vector<MapCell> cells = freeCells(0, 0, 40, 30);
            if (cells.empty()) continue;
            populate(cells, random);
            for (int i = 0; i < 10; ++i) w.frame();
            engine::textureCache().waitIdle();
            engine::mainQueue().drain();
        }
        state.counters["maps"] = static_cast<double>(maps.size());
        state.counters["resident_mb"] = residentMb();
        engine::setLogLevel(engine::LogLevel::Error);
    }
}
BENCHMARK(BM_ResidentAfterEveryMap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
