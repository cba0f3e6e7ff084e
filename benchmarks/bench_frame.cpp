// Frame paths whose cost may grow with what they hold, at several sizes so that a growth shows:
//
// - Load_Img with n requests waiting: n sprites ask for n sheets that are not loaded (one in
//   four urgent), then every sprite asks again for another sheet while it waits, which
//   updates its request in place. Nothing loads during the run. per_call is the time of one
//   Load_Img; it stays flat when a call costs the same whatever waits.
// - The debug overlay in the game scene: n lines logged, then one frame drawn (the list on
//   screen is what the player sees at that frame). per_line is the time of one line,
//   the frame's share included.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "client/app/Wiring.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ImageCache.h"
#include "client/frame/StateReset.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ListView.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

constexpr float kFrame = 1.0f / 60;

struct World {
    engine::VirtualClock clock;
    World() {
        engine::setLogLevel(engine::LogLevel::Error);
        engine::setClock(&clock);
        wireClient();
        resetClientState();
        engine::Director::instance().reset();
    }
    ~World() {
        resetClientState();
        native::GameDirector::getInstance().reset();
        engine::Director::instance().reset();
        engine::setClock(nullptr);
    }
};

// A per-operation time figure from a count of operations per iteration.
benchmark::Counter perOperation(double operations) {
    return benchmark::Counter(
        operations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LoadImgWithWaitingRequests(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    std::vector<std::string> paths;
    for (int i = 0; i < n; ++i) {
        sprites.push_back(engine::Sprite::create());
        paths.push_back("res/NewEffect/" + std::to_string(10000 + i) + "/ALL.png");
    }
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Load_Img(sprites[static_cast<size_t>(i)].get(), paths[static_cast<size_t>(i)],
                     std::nullopt, false, i % 4 == 0);
        }
        for (int i = 0; i < n; ++i) {
            Load_Img(sprites[static_cast<size_t>(i)].get(),
                     paths[static_cast<size_t>((i + 1) % n)]);
        }
        state.PauseTiming();
        resetImageCache();
        state.ResumeTiming();
    }
    state.counters["waiting"] = n;
    state.counters["per_call"] = perOperation(2.0 * n);
}
BENCHMARK(BM_LoadImgWithWaitingRequests)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int n : {250, 500, 1000, 2000, 4000}) b->Arg(n);
    })
    ->Unit(benchmark::kMicrosecond);

void BM_OverlayLinesThenAFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    native::GameDirector& director = native::GameDirector::getInstance();
    director.create_game_scene();
    director.run_game_scene();
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back("加载时间：" + std::to_string(i) + " --->0.25");
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        debugOverlay().reset();
        debugInfo();
        state.ResumeTiming();
        for (const std::string& line : lines) addLog(line);
        engine::Director::instance().runFrames(1, kFrame, &world.clock);
        shown = debugOverlay().list()->getItemCount();
    }
    if (shown != static_cast<size_t>(n)) state.SkipWithError("the list does not show every line");
    state.counters["lines"] = n;
    state.counters["per_line"] = perOperation(n);
}
BENCHMARK(BM_OverlayLinesThenAFrame)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
