// The map runtime's costs, on the shipped map 1004 (the largest sample map with a drawn grid,
// decorations and spawns):
//
// - a walk-grid test of the current map, per test in nanoseconds, and the allocations it
//   makes (none);
// - the tile pass of a frame whose camera moved, in microseconds: the offset walks across the
//   map a few pixels a frame, so the pass moves every sprite and now and then asks for the
//   tiles of a new column or row;
// - the map switch, from GameScene_SetMap (its tables, screens, scenery and tile pool) to the
//   frame in which every visible tile has been asked for (the first tile pass), in
//   milliseconds, on the first visit of a run (no tables loaded yet) and on a revisit, also on
//   the largest map.
#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/StateReset.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/MapScene.h"
#include "client/world/World.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"
#include "tests/support/CountingAllocator.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;
constexpr int kMap = 1004;

struct World : BenchWorld {
    World() : BenchWorld(1001, 10, 10) {}
    // The start of a run on a phone build: the world entered on 1001, so the measured maps'
    // tables are not loaded yet.
    void fresh() { BenchWorld::fresh(1001, 10, 10); }
    // The whole switch and the first tile pass, in milliseconds.
    static double switchTo(int mapId) {
        const auto start = WallClock::now();
        GameScene_SetMap(mapId);
        Map_Render({-1000, -1000}, 512, 1);
        return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
};

void BM_WalkGridTest(benchmark::State& state) {
    World w;
    World::switchTo(kMap);
    int x = 0, y = 0;
    bool free = false;
    auto test = [&] {
        free ^= Map_IsAbleMove(x, y);
        x = (x + 7) % 114;
        y = (y + 3) % 82;
    };
    // The allocations of a million tests alone, apart from what the benchmark loop does.
    constexpr int kCounted = 1'000'000;
    const uint64_t before = testsupport::allocationsOnThisThread();
    for (int i = 0; i < kCounted; ++i) test();
    const uint64_t allocations = testsupport::allocationsOnThisThread() - before;
    const auto start = WallClock::now();
    for (auto _ : state) test();
    const double ns = std::chrono::duration<double, std::nano>(WallClock::now() - start).count();
    benchmark::DoNotOptimize(free);
    state.counters["test_ns"] = ns / static_cast<double>(state.iterations());
    state.counters["allocs_per_test"] = static_cast<double>(allocations) / kCounted;
}
BENCHMARK(BM_WalkGridTest);

void BM_TilePassOfAMovedFrame(benchmark::State& state) {
    World w;
    World::switchTo(kMap);
    const float maxX = 114 * 64 - 960, maxY = 82 * 64 - 640;
    float x = 0, y = 0;
    double us = 0;
    int frames = 0;
    for (auto _ : state) {
        x = x + 5 > maxX ? 0 : x + 5;
        y = y + 3 > maxY ? 0 : y + 3;
        const auto start = WallClock::now();
        Map_Render({-x, -y}, 512, 1);
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
        // The loads complete between frames, as in the game.
        if (++frames % 64 == 0) engine::mainQueue().drain();
    }
    state.counters["tile_pass_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TilePassOfAMovedFrame);

// range(0): 1 the first visit of a run, 0 a revisit; range(1): the map, 1004 or the largest
// header of all, 2005 (124 × 92 cells, a ring grid).
void BM_MapSwitch(benchmark::State& state) {
    const bool first = state.range(0) == 1;
    const int map = static_cast<int>(state.range(1));
    World w;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (first) {
            w.fresh();
        } else {
            World::switchTo(1001);
        }
        state.ResumeTiming();
        ms += World::switchTo(map);
    }
    state.counters["switch_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapSwitch)
    ->Args({1, kMap})
    ->Args({0, kMap})
    ->Args({1, 2005})
    ->Args({0, 2005})
    ->Unit(benchmark::kMillisecond);

}  // namespace
