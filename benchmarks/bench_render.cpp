// Frames per second of the window backend on Mesa's software renderer (set
// LIBGL_ALWAYS_SOFTWARE=1 on a machine with a GPU): 2,000 sprites, the login screen as the
// client builds it, and the world on map 1004 with the HUD and 300 actors walking (players
// with weapons, wings and mounts, NPCs, monsters, pets and drops, with their plates, names,
// bars and rings), and the same actors standing: per frame its time, processor time (all
// threads', and the main thread's, with the renderer's tree walk and submission apart), draw
// calls and texture binds, and the main thread's update of the frame before it is drawn. It opens a hidden window; where there is no display SDL draws
// off screen. Run from the repository's top folder, where the shipped
// shaders are (./bench does), or point CLIENT_RES at the res/ folder.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <filesystem>
#include <vector>

#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/hud/MainHud.h"
#include "client/items/ItemBase.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/login/LoginScreen.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"

using namespace engine;

namespace {

// A 32 x 32 picture with a soft edge, written once.
std::string spritePicture(int variant) {
    namespace fs = std::filesystem;
    fs::path path = fs::temp_directory_path() / ("bench-render-" + std::to_string(getpid()) + "-" +
                                                 std::to_string(variant) + ".png");
    sdl::Image image(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            auto edge = static_cast<unsigned char>(std::min({x, y, 31 - x, 31 - y}) * 40);
            image.set(x, y,
                      {static_cast<unsigned char>(80 + variant * 120), 160, 220,
                       std::min<unsigned char>(255, edge)});
        }
    }
    sdl::savePng(image, path.string());
    return path.string();
}

// A hidden window of the design size that draws as fast as it can; null (the benchmark
// skipped) when none opens.
std::unique_ptr<sdl::SdlBackend> openBenchWindow(benchmark::State& state) {
    setVisibleSize({960, 640});
    sdl::WindowSettings settings;
    settings.hidden = true;
    settings.paceFrames = false;
    // The backend names its renderer in an info line at every opening; the program names it
    // once, so that the output holds no client log line.
    const engine::LogLevel level = engine::logLevel();
    engine::setLogLevel(engine::LogLevel::Warn);
    std::unique_ptr<sdl::SdlBackend> window = sdl::SdlBackend::open(settings);
    engine::setLogLevel(level);
    if (!window) {
        state.SkipWithError("no window could be opened");
        return window;
    }
    static const bool named = [] {
        std::printf("renderer: %s, %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                    reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        return true;
    }();
    (void)named;
    return window;
}

// Processor time so far in milliseconds: of the whole process (every thread's, Mesa's
// rasteriser threads with the main one) or of the calling thread. What a frame costs whatever
// else the machine runs, which a loaded machine's wall time does not show.
double cpuMs(clockid_t which) {
    timespec t{};
    clock_gettime(which, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

// range(0): how many different pictures the sprites alternate between (1: every sprite draws
// in one batch; 2: a texture change at every sprite, the worst case for batching).
static void BM_Sprites2000(benchmark::State& state) {
    const char* res = std::getenv("CLIENT_RES");
    files().setResourceRoot(res ? res : "res");
    std::unique_ptr<sdl::SdlBackend> window = openBenchWindow(state);
    if (!window) return;
    std::vector<std::string> pictures;
    for (int i = 0; i < state.range(0); ++i) pictures.push_back(spritePicture(i));

    Ref<Scene> scene = Scene::create();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 2000; ++i) {
        Ref<Sprite> s = Sprite::create(pictures[static_cast<size_t>(i) % pictures.size()]);
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(static_cast<float>((i * 37) % 960), static_cast<float>((i * 53) % 640));
        s->setOpacity(128 + i % 128);
        scene->addChild(s.get());
        sprites.push_back(s.get());
    }
    float turn = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        turn += 1;
        for (Sprite* s : sprites) s->setRotation(turn);
        window->draw(scene.get());
        glFinish();
    }
    const double elapsed = std::chrono::duration<double, std::milli>(
                               std::chrono::steady_clock::now() - start)
                               .count();
    state.counters["frame_ms"] = elapsed / static_cast<double>(state.iterations());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = window->renderer().drawCalls();
    scene.reset();
    textureCache().removeAll();
    for (const std::string& p : pictures) std::filesystem::remove(p);
}
BENCHMARK(BM_Sprites2000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The login screen at the design size, built by the client on its game scene from the shipped
// layout table (the shipped images are absent here, so its widgets draw as placeholder boxes
// with their labels), drawn frame after frame while its title pulses.
static void BM_LoginScreen(benchmark::State& state) {
    namespace fs = std::filesystem;
    const char* res = std::getenv("CLIENT_RES");
    files().setResourceRoot(res ? res : "res");
    std::unique_ptr<sdl::SdlBackend> window = openBenchWindow(state);
    if (!window) return;
    client::readVisibleSize();
    const fs::path store =
        fs::temp_directory_path() / ("bench-render-" + std::to_string(getpid()) + ".sqlite");
    keyValueStore().setPath(store.string());
    VirtualClock clock;
    setClock(&clock);
    Director& director = Director::instance();
    director.reset();
    client::wireClient();
    client::loadGlobals();
    native::GameDirector::getInstance().run_game_scene();
    if (client::loadLayoutPart(1) == 0) {
        state.SkipWithError("no layout table: run from the repository's top folder");
        return;
    }
    client::SetMainUI(client::UI_Login());
    director.runFrames(3, 1.0f / 60, &clock);  // the screen's initialisation
    Node* scene = director.runningScene();
    for (auto _ : state) {
        director.runFrames(1, 1.0f / 60, &clock);  // the title's pulse moves on
        window->draw(scene);
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = window->renderer().drawCalls();
    client::resetLoginScreen();
    client::resetScreenStack();
    client::resetTimers();
    client::resetShaderPulse();
    client::clearLayoutTable();
    client::resetScreenBuilder();
    native::GameDirector::getInstance().reset();
    director.reset();
    setClock(nullptr);
    keyValueStore().close();
    fs::remove(store);
    textureCache().removeAll();
}
BENCHMARK(BM_LoginScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// The world on map 1004 under the game scene's screens with the HUD over it, as entering the
// game puts them, on the shipped templates, frame tables, looks and art.
struct DrawnWorld : BenchClient {
    static constexpr int kMap = 1004;
    DrawnWorld() {
        // The shipped resources' own root, where the look programs' files are found.
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
        client::resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        client::loadTimerFacility();
        client::loadMapInfoTable();
        client::loadDataTable("mydb_mapgate_tbl");
        client::loadDataTable("mydb_exp_tbl");
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl"})
            client::loadDataTable(t);
        client::loadItemBaseTable();
        client::loadEffectAniTable();
        client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json",
                                   client::FrameTable::Second);
        client::FUN_Shader_Admin_Init();
        client::loadLayoutPart(2);
        native::GameDirector& game = native::GameDirector::getInstance();
        game.run_game_scene();
        engine::Node* layer = client::createWorld(kMap, 30, 30, client::playerActorKey(1));
        if (native::GameScene* g = game.get_game_scene()) g->setBackGroup(layer);
        client::PushUI(client::UI_Player_Head());
    }
    ~DrawnWorld() {
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
        client::resetShaderPulse();
    }
    void frame() { engine::Director::instance().runFrames(1, 1.0f / 60, &clock); }
};

// 300 actors around the main role (30, 30), so that the screen holds them: 150 players of the
// sample looks (weapons, wings, the three mount kinds, enchant glows, a few magic weapons),
// 60 monsters, 30 NPCs, 30 pets (monsters of a player's) and 30 drops; the players and
// monsters walk.
std::vector<client::ActorKey> populateDrawnWorld() {
    using namespace client;
    std::vector<ActorKey> walkers;
    Player_SetMaxCount(200);
    for (int i = 0; i < 150; ++i) {
        const ActorKey key = playerActorKey(static_cast<uint32_t>(100 + i));
        Player_Create(key, i % 2);
        Player_SetPos(key, 22 + i % 15, 24 + i / 15);
        // One player in ten with two magic weapons, whose outline looks draw on their own.
        dressBenchPlayer(*Player_GetPlayers(key), i, i % 10 == 0);
        Player_SetVisible(key, true);
        Player_Update(key);
        walkers.push_back(key);
    }
    for (int i = 0; i < 60; ++i) {
        const ActorKey key("Monster-" + std::to_string(1000 + i));
        Player_Create(key, 40001, CellPos{22 + i % 15, 34 + i / 15});
        walkers.push_back(key);
    }
    for (int i = 0; i < 30; ++i) {
        Player_Create(ActorKey("NPC-" + std::to_string(2000 + i)), 60002,
                      CellPos{22 + i % 15, 38 + i / 15});
    }
    for (int i = 0; i < 30; ++i) {
        const ActorKey key("Monster-" + std::to_string(3000 + i));
        Player_Create(key, 40001, CellPos{23 + i % 15, 25 + i / 15});
        if (Actor_Data* pet = Player_GetPlayers(key)) {
            pet->MasterName = "owner" + std::to_string(i);
            Player_Update(key);
        }
        walkers.push_back(key);
    }
    for (int i = 0; i < 30; ++i) {
        Player_Create(ActorKey("Item-" + std::to_string(4000 + i)), 6001,
                      CellPos{24 + i % 15, 36 + i / 15});
    }
    return walkers;
}

}  // namespace

namespace {

// The world frame drawn with 300 actors: walking (each walker sets out every 30 frames toward
// a cell near it), idle (nobody is sent anywhere; what animates by itself, the particles and
// the actors' own animations, still does) or standing still (nothing is updated between the
// frames: a frame where nothing moves).
enum class WorldMotion { Walking, Idle, Still };
void drawWorldFrames(benchmark::State& state, WorldMotion motion) {
    const bool walking = motion == WorldMotion::Walking;
    using WallClock = std::chrono::steady_clock;
    // The window builds its programs from the shipped resources.
    files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    std::unique_ptr<sdl::SdlBackend> window = openBenchWindow(state);
    if (!window) return;
    DrawnWorld w;
    std::mt19937 random(5);
    const std::vector<client::ActorKey> walkers = populateDrawnWorld();
    // The sheets, icons and tiles arrive; the first frames build what the world shows.
    for (int i = 0; i < 30; ++i) {
        w.frame();
        textureCache().waitIdle();
        mainQueue().drain();
        window->draw(Director::instance().runningScene());
    }
    std::vector<double> ms, cpu, mainCpu, walk, submit, walked, update;
    double calls = 0, glCalls = 0, binds = 0;
    for (auto _ : state) {
        if (walking && ms.size() % 30 == 0) {
            for (const client::ActorKey& key : walkers) {
                const client::Actor_Data* a = client::Player_GetPlayers(key);
                if (!a || a->MoveAction == 1) continue;
                client::Player_RunTo(key, a->LogicPos->x + static_cast<int64_t>(random() % 5) - 2,
                                     a->LogicPos->y + static_cast<int64_t>(random() % 5) - 2,
                                     false, true, true);
            }
        }
        const double updateStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        if (motion != WorldMotion::Still) w.frame();
        update.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - updateStart);
        const auto start = WallClock::now();
        const double cpuStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double mainStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        window->draw(Director::instance().runningScene());
        glFinish();
        ms.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        cpu.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
        mainCpu.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - mainStart);
        walk.push_back(window->renderer().walkMs());
        submit.push_back(window->renderer().submitMs());
        walked.push_back(window->renderer().nodesWalked());
        calls += window->renderer().drawCalls();
        glCalls += window->renderer().glDrawCalls();
        binds += window->renderer().textureBinds();
    }
    const double frames = static_cast<double>(state.iterations());
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    state.counters["draw_ms"] = median(ms);
    // All threads' processor time of a frame: the work, apart from how the load shares it out.
    state.counters["draw_cpu_ms"] = median(cpu);
    // The main thread's part of it: the tree walk and the GL calls, which Mesa's vertex work
    // and binning run in before its threads rasterise.
    state.counters["main_cpu_ms"] = median(mainCpu);
    // Of the main thread's part: the walk of the tree that builds the batches, and the
    // buffer uploads and draw calls.
    state.counters["walk_ms"] = median(walk);
    state.counters["submit_ms"] = median(submit);
    // The frame's update before the walk, on the main thread too: the scheduler and the
    // actions (the actors' steps and animations, the mounts' bob, the particles' callbacks).
    // With main_cpu_ms it is the main thread's whole frame.
    state.counters["update_ms"] = median(update);
    // The nodes the walk visits; the rest of the tree is handed over as the frame before drew
    // it.
    state.counters["nodes_walked"] = median(walked);
    state.counters["draw_calls"] = calls / frames;
    // The GL draw calls they took: Mesa's software renderer is given them in pieces.
    state.counters["gl_calls"] = glCalls / frames;
    state.counters["texture_binds"] = binds / frames;
}

}  // namespace

static void BM_WorldFrame300ActorsDrawn(benchmark::State& state) {
    drawWorldFrames(state, WorldMotion::Walking);
}
BENCHMARK(BM_WorldFrame300ActorsDrawn)->Iterations(120)->Unit(benchmark::kMillisecond);

// The same 300 actors where they were put, with their particles and animations running.
static void BM_WorldFrame300ActorsIdle(benchmark::State& state) {
    drawWorldFrames(state, WorldMotion::Idle);
}
BENCHMARK(BM_WorldFrame300ActorsIdle)->Iterations(120)->Unit(benchmark::kMillisecond);

// The same 300 actors standing where they were put, drawn again with nothing updated: a frame
// where nothing moves.
static void BM_WorldFrame300ActorsStanding(benchmark::State& state) {
    drawWorldFrames(state, WorldMotion::Still);
}
BENCHMARK(BM_WorldFrame300ActorsStanding)->Iterations(120)->Unit(benchmark::kMillisecond);
