// Frames per second of the window backend on Mesa's software renderer (set
// LIBGL_ALWAYS_SOFTWARE=1 on a machine with a GPU): 2,000 sprites, and the login screen as the
// client builds it. It opens a hidden window; where there
// is no display SDL draws off screen. Run from the repository's top folder, where the shipped
// shaders are (./bench does), or point CLIENT_RES at the res/ folder.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "client/app/Wiring.h"
#include "client/effects/ShaderPulse.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/login/LoginScreen.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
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

}  // namespace

// range(0): how many different pictures the sprites alternate between (1: every sprite draws
// in one batch; 2: a texture change at every sprite, the worst case for batching).
static void BM_Sprites2000(benchmark::State& state) {
    const char* res = std::getenv("CLIENT_RES");
    files().setResourceRoot(res ? res : "res");
    setVisibleSize({960, 640});
    sdl::WindowSettings settings;
    settings.hidden = true;
    settings.paceFrames = false;
    std::unique_ptr<sdl::SdlBackend> window = sdl::SdlBackend::open(settings);
    if (!window) {
        state.SkipWithError("no window could be opened");
        return;
    }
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
    for (auto _ : state) {
        turn += 1;
        for (Sprite* s : sprites) s->setRotation(turn);
        window->draw(scene.get());
        glFinish();
    }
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
    setVisibleSize({960, 640});
    client::readVisibleSize();
    sdl::WindowSettings settings;
    settings.hidden = true;
    settings.paceFrames = false;
    std::unique_ptr<sdl::SdlBackend> window = sdl::SdlBackend::open(settings);
    if (!window) {
        state.SkipWithError("no window could be opened");
        return;
    }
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
