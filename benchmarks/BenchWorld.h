// The client, a screen of it and its world for the benchmarks, headless on the virtual clock
// on the shipped data.
#pragma once

#include "benchmarks/BenchTiming.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/MapInfo.h"
#include "client/world/World.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"

// The client on the shipped data: the shipped data as the resource root, the client wired and
// an empty scene running; the client fresh, the game scene and the director empty, no resource
// root and no clock again when it ends. The benchmark's own fixture adds what it measures.
struct BenchClient {
    engine::VirtualClock clock;
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    BenchClient() {
        engine::setLogLevel(engine::LogLevel::Error);
        engine::setClock(&clock);
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::wireClient();
        engine::Director::instance().reset();
        engine::Director::instance().runWithScene(scene);
    }
    ~BenchClient() {
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        engine::Director::instance().reset();
        engine::files().setResourceRoot({});
        engine::setClock(nullptr);
    }
    BenchClient(const BenchClient&) = delete;
    BenchClient& operator=(const BenchClient&) = delete;
};

// The world: the client fresh on a phone build, the map rows and gates read, and the world
// entered on a map with the main role "Player-1" on a cell; all of it goes back when it ends.
struct BenchWorld : BenchClient {
    BenchWorld(int mapId, int x, int y) {
        noHud();
        fresh(mapId, x, y);
    }
    // The world without its HUD: the benchmarks measure the world, read no HUD layout, and
    // an entry does not try (and log that it cannot) build the HUD each time.
    static void noHud() {
        client::worldHudHooks().playerHead = []() -> engine::Node* { return nullptr; };
    }
    ~BenchWorld() {
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
    }

protected:
    // For a fixture that enters its world itself, after reading what the map's screens need.
    BenchWorld() { noHud(); }

public:
    // The start of a run: the client fresh and the world entered on the map, so no other
    // map's tables are loaded yet.
    void fresh(int mapId, int x, int y) {
        client::resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        client::loadMapInfoTable();
        client::loadDataTable("mydb_mapgate_tbl");
        scene->addChild(client::createWorld(mapId, x, y, client::playerActorKey(1)));
    }
    // One frame of 1/60 s.
    void frame() { engine::Director::instance().runFrames(1, 1.0f / 60, &clock); }
};

// A player of the benchmarks' crowds, the i-th: one of the two sample bodies with its weapon,
// wings, one of the three mount kinds, an enchant glow of grade 1 to 4 and a facing; with the
// two sample magic weapons when asked.
inline void dressBenchPlayer(client::Actor_Data& a, int i, bool magicWeapons) {
    a.YiFu_Ani_ID = i % 2 ? 201002 : 202002;
    a.WuQi_Ani_ID = i % 2 ? 60003 : 61005;
    a.L_ChiBang_Ani_ID = 40103;
    a.R_ChiBang_Ani_ID = 41103;
    a.FLY_ID = (i % 3 == 0 ? 102 : i % 3 == 1 ? 302 : 701);
    if (magicWeapons) {
        a.F_FB_ID = 901001;
        a.S_FB_ID = 901002;
    }
    a.FM_ID = 100 * (1 + i % 4);
    a.FaceTo = i % 8;
}

// The main role "Player-1" at a level, for the screens that read it.
inline void addBenchMainRole(int64_t level) {
    client::Actor_Data role;
    role.Attribute->Level = level;
    client::Player_AddPlayer(client::playerActorKey(1), role, true);
}

// A screen: the client fresh and the screen layouts read; all of it goes back when it ends.
// The benchmark's own fixture adds its tables and screens.
struct BenchScreen : BenchClient {
    BenchScreen() {
        client::resetClientState();
        client::loadLayoutPart(2);
    }
};

// The client's game scene on the shipped data, headless on the virtual clock, on a phone
// build: the shipped data as the resource root, the client fresh, the timers and the game
// scene running; all of it goes back when it ends. The benchmark's own fixture adds the
// layouts, tables and main role its screen reads.
struct BenchGameScene {
    engine::VirtualClock clock;
    BenchGameScene() {
        engine::setClock(&clock);
        // Errors only, as the other fixtures: a warning a fixture's sample data gives would
        // otherwise come again at every iteration.
        engine::setLogLevel(engine::LogLevel::Error);
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::Director::instance().reset();
        client::resetClientState();
        client::loadTimerFacility();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    ~BenchGameScene() {
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        engine::Director::instance().reset();
        engine::files().setResourceRoot({});
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        engine::setClock(nullptr);
    }
    BenchGameScene(const BenchGameScene&) = delete;
    BenchGameScene& operator=(const BenchGameScene&) = delete;
    // n frames of 1/60 s.
    void frames(int n) { engine::Director::instance().runFrames(n, 1.0f / 60, &clock); }
};

// A screen's opening timed after one warm opening and closing (its pictures loaded), and one
// more opening that must show the screen (root gives it, null when it did not open).
template <class Open, class Close>
void timeOpening(benchmark::State& state, Open open, Close close, engine::Node* (*root)(),
                 const char* missing) {
    open();
    close();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, close);
    open();
    if (!root()) state.SkipWithError(missing);
    close();
}

// The same for a screen pushed onto the game scene: make() builds it (its root), close() closes
// it, two frames after each.
template <class Make, class Close>
void timePushedScreen(benchmark::State& state, BenchGameScene& game, Make make, Close close,
                      engine::Node* (*root)(), const char* missing) {
    timeOpening(
        state,
        [&] {
            client::PushUI(make());
            game.frames(2);
        },
        [&] {
            close();
            game.frames(2);
        },
        root, missing);
}
