// The route planner's costs, in microseconds at the 99th percentile of many searches:
//
// - A_Star_Find with its 500-node budget on windows from 15 × 15 to 45 × 45 (cells blocked at
//   random, goals anywhere in the window, so budget-exhausting searches and their midpoint
//   fallbacks are among them);
// - Map_AStar on the shipped map 1004 with NPCs blocking among 300 actors in view, and among
//   10,000 NPCs;
// - a long route on 1004 along its waypoint lines, from branch to branch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "benchmarks/BenchTiming.h"
#include "client/app/Wiring.h"
#include "client/frame/StateReset.h"
#include "client/world/AStar.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "client/world/Routes.h"
#include "client/world/WalkPlan.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

using namespace client;

namespace {

using benchtiming::micros;
using benchtiming::p99;
constexpr int kMap = 1004;

struct OnMap {
    OnMap() {
        engine::setLogLevel(engine::LogLevel::Error);
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        wireClient();
        resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadMapInfoTable();
        Map_LoadMapInfo(kMap);
        GameScene_SetNowMapID(kMap);
    }
    ~OnMap() {
        resetClientState();
        engine::files().setResourceRoot({});
    }
};

// Puts the actor on a cell, making it first when it is not there (the main role).
void place(const ActorKey& key, MapCell c, bool mainRole = false) {
    Actor_Data* a = Player_GetPlayers(key);
    if (!a) {
        Player_AddPlayer(key, Actor_Data{}, mainRole);
        a = Player_GetPlayers(key);
    }
    a->LogicPos->x = c.x;
    a->LogicPos->y = c.y;
    Actor_CellChanged(key);
}

// The walkable cells of 1004 on its trunk's rows, where routes start and end.
std::vector<MapCell> walkableCells() {
    std::vector<MapCell> cells;
    for (int y = 2; y < 80; ++y) {
        for (int x = 2; x < 112; ++x) {
            if (Map_IsAbleMove(x, y)) cells.push_back({x, y});
        }
    }
    return cells;
}

void BM_AStarFind(benchmark::State& state) {
    std::mt19937 random(7);
    struct Window {
        std::vector<std::string> rows;
        WindowCell goal;
    };
    std::vector<Window> windows;
    for (int i = 0; i < 400; ++i) {
        const int side = 15 + 2 * (i % 16);
        Window w;
        w.rows.assign(static_cast<size_t>(side), std::string(static_cast<size_t>(side), '.'));
        const int density = 10 + static_cast<int>(random() % 35);
        for (auto& row : w.rows)
            for (char& c : row) c = static_cast<int>(random() % 100) < density ? '#' : '.';
        const int half = (side + 1) / 2;
        w.rows[static_cast<size_t>(half - 1)][static_cast<size_t>(half - 1)] = '.';
        w.goal = {3 + static_cast<int64_t>(random() % (side - 5)),
                  3 + static_cast<int64_t>(random() % (side - 5))};
        windows.push_back(std::move(w));
    }
    std::vector<WindowGrid> grids;
    for (const Window& w : windows) grids.push_back(WindowGrid::fromRows(w.rows));
    std::vector<double> us;
    size_t i = 0;
    for (auto _ : state) {
        const WindowGrid& grid = grids[i % grids.size()];
        const int64_t half = (grid.side() + 1) / 2;
        us.push_back(micros([&] {
            benchmark::DoNotOptimize(
                A_Star_Find(grid, {half, half}, windows[i % grids.size()].goal));
        }));
        ++i;
    }
    state.counters["p99_us"] = p99(us);
}
BENCHMARK(BM_AStarFind)->Iterations(4000);

// Map_AStar with NPCs blocking on 1004, from random walkable cells to goals within 7 cells,
// among `count` actors of the kinds given in turn, on random walkable cells.
void mapAStarAmong(benchmark::State& state, unsigned seed, int count,
                   const std::vector<const char*>& kinds) {
    OnMap map;
    std::mt19937 random(seed);
    const std::vector<MapCell> cells = walkableCells();
    auto anyCell = [&] { return cells[random() % cells.size()]; };
    for (int i = 0; i < count; ++i)
        place(std::string(kinds[static_cast<size_t>(i) % kinds.size()]) + std::to_string(1000 + i),
              anyCell());
    const ActorKey walker = playerActorKey(1);
    std::vector<double> us;
    for (auto _ : state) {
        const MapCell from = anyCell();
        place(walker, from, true);
        const int64_t gx = from.x + static_cast<int64_t>(random() % 15) - 7;
        const int64_t gy = from.y + static_cast<int64_t>(random() % 15) - 7;
        us.push_back(micros([&] { Map_AStar(walker, gx, gy, true); }));
    }
    state.counters["p99_us"] = p99(us);
}

void BM_MapAStarAmongActors(benchmark::State& state) {
    mapAStarAmong(state, 11, 300, {"Player-", "NPC-", "Monster-"});
}
BENCHMARK(BM_MapAStarAmongActors)->Iterations(4000);

void BM_AStar10000Npcs(benchmark::State& state) { mapAStarAmong(state, 13, 10000, {"NPC-"}); }
BENCHMARK(BM_AStar10000Npcs)->Iterations(4000);

void BM_LongRouteOn1004(benchmark::State& state) {
    OnMap map;
    std::mt19937 random(5);
    const std::vector<MapCell> cells = walkableCells();
    const ActorKey walker = playerActorKey(1);
    std::vector<double> us;
    size_t steps = 0;
    for (auto _ : state) {
        const MapCell from = cells[random() % cells.size()];
        const MapCell to = cells[random() % cells.size()];
        place(walker, from, true);
        us.push_back(micros([&] { Map_Find_My_Way_BUS(walker, to.x, to.y); }));
        steps += Player_AStar(walker).size();
    }
    state.counters["p99_us"] = p99(us);
    state.counters["cells_per_route"] =
        static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LongRouteOn1004)->Iterations(2000);

}  // namespace
