// The map screen's costs on the shipped data, on the main thread:
//
// - opening the screen, from UI_Map_Current to the root with every marker, label and row of
//   the current map, in milliseconds, on the sample map with the most markers (2210) and on the
//   largest sample map (2005);
// - one tick of the arrow and path-dot tracker while the role walks a 40-cell path (one dot
//   less a tick, the path drawn anew when a new one starts), in microseconds.
#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/StateReset.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/MapScreens.h"
#include "client/world/Movement.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

struct Screen : BenchScreen {
    explicit Screen(int mapId) {
        loadMapInfoTable();
        for (const char* table : {"mydb_mapinfo_tbl", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                                  "mydb_mapgate_tbl", "mydb_map_area_tbl", "mydb_rolllife_tbl"})
            loadDataTable(table);
        Map_LoadMapInfo(mapId);
        Actor_Data role;
        role.Attribute = std::make_shared<Actor_Attribute>();
        role.Attribute->Level = 60;
        *role.PointPos = {20 * 64 + 32.0, 20 * 64 + 32.0};
        Player_AddPlayer(playerActorKey(1), role, true);
        GameScene_SetNowMapID(mapId);
        // The pictures in the cache, as after the first opening of a run.
        open();
        CloseUI_Map_Current();
        engine::textureCache().waitIdle();
    }
    ~Screen() { CloseUI_Map_Current(); }
    void open() {
        if (engine::Node* root = UI_Map_Current()) scene->addChild(root);
    }
};

void BM_OpenMapScreen(benchmark::State& state) {
    const int mapId = static_cast<int>(state.range(0));
    Screen s(mapId);
    state.counters["open_ms"] = benchtiming::openMs(
        state, [&] { s.open(); }, CloseUI_Map_Current);
    s.open();
    state.counters["entries"] = static_cast<double>(mapScreenNpcs().size() + mapScreenMonsters().size() +
                                                    mapScreenGates().size());
}
BENCHMARK(BM_OpenMapScreen)->Arg(2210)->Arg(2005)->Unit(benchmark::kMillisecond);

void BM_PathDotTrackerTick(benchmark::State& state) {
    Screen s(2210);
    s.open();
    constexpr int kPath = 40;
    WayStack& path = Player_AStar(Player_GetMainRole());
    auto newPath = [&path] {
        path.assign({MapCell{-1, -1}});
        for (int i = kPath; i > 0; --i) path.push_back({20 + i, 20 + i / 2});
    };
    newPath();
    double us = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        mapScreenTrack();
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
        state.PauseTiming();
        if (path.size() > 1) {
            path.pop_back();
        } else {
            newPath();
        }
        state.ResumeTiming();
    }
    state.counters["tick_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PathDotTrackerTick);

}  // namespace
