// The actors' costs in a world on map 1004, on the shipped templates and frame tables:
//
// - a redraw pass over an actor whose record did not change, per actor in microseconds, over
//   300 actors of every kind;
// - creating 300 actors (200 players with body, weapon, wings, a mount, two magic weapons and
//   an enchant glow; 70 monsters; 30 NPCs), each drawn by its first pass, in milliseconds;
// - the map switch from a map holding those 300 actors (their clearing included), up to its
//   first tile pass, in milliseconds;
// - entering a map with 300 actors: the map switch and the actors' creation, in milliseconds.
// - a crowd: 10,000 NPCs coming into view by 2-2, in milliseconds for all of them, and one
//   2-31 move among them, in microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/ImageCache.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "about_logic_1.pb.h"
#include "client/world/Actors.h"
#include "client/world/AppearMsg.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapScene.h"
#include "client/world/PlayerUpdate.h"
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
constexpr int kPlayers = 200;
constexpr int kMonsters = 70;
constexpr int kNpcs = 30;
constexpr int kActors = kPlayers + kMonsters + kNpcs;

struct World : BenchClient {
    World() {
        resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadMapInfoTable();
        loadDataTable("mydb_mapgate_tbl");
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl"})
            loadDataTable(t);
        loadItemBaseTable();
        loadEffectAniTable();
        loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second);
        loadTimerFacility();
        BenchWorld::noHud();
        scene->addChild(createWorld(kMap, 57, 41, playerActorKey(1)));
    }
    ~World() {
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
    }

    // The 300 actors, spread over the map's middle; returns their keys.
    static std::vector<ActorKey> populate() {
        std::vector<ActorKey> keys;
        keys.reserve(kActors);
        Player_SetMaxCount(kPlayers + 10);
        for (int i = 0; i < kPlayers; ++i) {
            const ActorKey key = playerActorKey(static_cast<uint32_t>(100 + i));
            Player_Create(key, i % 2);
            Player_SetPos(key, 20 + i % 60, 10 + i / 60);
            dressBenchPlayer(*Player_GetPlayers(key), i, true);
            Player_Update(key);
            keys.push_back(key);
        }
        for (int i = 0; i < kMonsters; ++i) {
            const ActorKey key("Monster-" + std::to_string(1000 + i));
            Player_Create(key, 40001, CellPos{30 + i % 40, 40 + i / 40});
            keys.push_back(key);
        }
        for (int i = 0; i < kNpcs; ++i) {
            const ActorKey key("NPC-" + std::to_string(2000 + i));
            Player_Create(key, 60002, CellPos{40 + i, 50});
            keys.push_back(key);
        }
        return keys;
    }
};

void BM_RedrawUnchanged(benchmark::State& state) {
    World w;
    const std::vector<ActorKey> keys = World::populate();
    // Everything built: the first passes have run, the layers are on screen.
    for (const ActorKey& key : keys) Player_Update(key);
    size_t next = 0;
    const auto start = WallClock::now();
    for (auto _ : state) {
        Player_Update(keys[next]);
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
    const double us = std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
    state.counters["redraw_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RedrawUnchanged);

// The mean milliseconds of fill() into a world whose actors (but the main role) are cleared
// before each run, untimed.
template <class Fill>
double msToFill(benchmark::State& state, Fill fill) {
    World w;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Player_InitAll(true);
        engine::mainQueue().drain();
        // Each run enters a map whose sheets are not loaded yet, with no requests of the run
        // before still waiting.
        resetImageCache();
        state.ResumeTiming();
        const auto start = WallClock::now();
        fill();
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    return ms / static_cast<double>(state.iterations());
}

void BM_Create300Actors(benchmark::State& state) {
    state.counters["create_ms"] = msToFill(state, [] { World::populate(); });
}
BENCHMARK(BM_Create300Actors)->Unit(benchmark::kMillisecond);

// The switch clears the 300 actors (the main role stays) and enters map 1001, up to its first
// tile pass.
void BM_MapSwitchWith300Actors(benchmark::State& state) {
    World w;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameScene_SetMap(kMap);
        Map_Render({-1000, -1000}, 512, 1);
        World::populate();
        state.ResumeTiming();
        const auto start = WallClock::now();
        GameScene_SetMap(1001);
        Map_Render({-1000, -1000}, 512, 1);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    state.counters["switch_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapSwitchWith300Actors)->Unit(benchmark::kMillisecond);

// Entering a crowded map: the switch from 1001 to 1004 up to its first tile pass, then the
// 300 actors that appear there, their sheets not loaded yet.
void BM_MapEntryWith300Actors(benchmark::State& state) {
    World w;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameScene_SetMap(1001);
        Map_Render({-1000, -1000}, 512, 1);
        engine::mainQueue().drain();
        resetImageCache();
        state.ResumeTiming();
        const auto start = WallClock::now();
        GameScene_SetMap(kMap);
        Map_Render({-1000, -1000}, 512, 1);
        World::populate();
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    state.counters["entry_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapEntryWith300Actors)->Unit(benchmark::kMillisecond);
constexpr int kCrowd = 10000;
constexpr uint32_t kCrowdFirstId = 50000;

// The 2-2 of crowd NPC i, on a cell of its own over the map's middle.
netData::stMapCreateCret crowdAppearance(int i) {
    netData::stMapCreateCret msg;
    msg.set_dwtmpid(kCrowdFirstId + static_cast<uint32_t>(i));
    msg.set_ncurx(5 + i % 100);
    msg.set_ncury(5 + i / 100 % 70);
    msg.set_m_bydefaultface2(-1);
    msg.mutable_feature()->set_btcrettype(kActorNPC);
    msg.mutable_feature()->set_crettypeid(60002);
    return msg;
}

void appearCrowd() {
    for (int i = 0; i < kCrowd; ++i) CallBack_2_2_MapCreate(crowdAppearance(i));
}

void BM_Appear10000(benchmark::State& state) {
    state.counters["appear_ms"] = msToFill(state, appearCrowd);
}
BENCHMARK(BM_Appear10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Accepted moves of crowd NPCs that walk already, each to a cell next to where it stood: a
// first untimed pass starts every walk, so the layers' change from standing to running (the
// redraw, not the crowd) is not counted.
void BM_Move10000Actors(benchmark::State& state) {
    World w;
    appearCrowd();
    std::vector<netData::stCretMoveRet> moves;
    for (int i = 0; i < kCrowd; ++i) {
        const netData::stMapCreateCret at = crowdAppearance((i * 7919) % kCrowd);
        netData::stCretMoveRet move;
        move.set_dwtmpid(at.dwtmpid());
        move.set_moveerrorcode(0);
        move.set_ncurx(at.ncurx() + 1);
        move.set_ncury(at.ncury());
        moves.push_back(move);
    }
    for (const netData::stCretMoveRet& move : moves) CallBack_2_31_ErrorPos(move);
    size_t next = 0;
    double us = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        CallBack_2_31_ErrorPos(moves[next]);
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
        next = next + 1 == moves.size() ? 0 : next + 1;
    }
    state.counters["move_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Move10000Actors)->Iterations(20000);

}  // namespace
