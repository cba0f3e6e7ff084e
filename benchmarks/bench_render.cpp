// Frames per second of the window backend drawing 2,000 sprites on Mesa's software renderer
// (set LIBGL_ALWAYS_SOFTWARE=1 on a machine with a GPU). It opens a hidden window; where there
// is no display SDL draws off screen. Run from the repository's top folder, where the shipped
// shaders are (./bench does), or point CLIENT_RES at the res/ folder.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Director.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/texture/TextureCache.h"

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
