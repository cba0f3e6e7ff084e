// The frame timers: one frame with 500 live timers, in nanoseconds per frame, and the cost of
// one timer in a frame from 500 to 16,000 live timers (per_timer stays flat when a timer costs
// the same whatever else runs).
#include <benchmark/benchmark.h>

#include "benchmarks/BenchEngine.h"
#include "client/frame/Timer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

struct World : BenchEngine {
    explicit World(TargetPlatform platform) : BenchEngine(platform) {
        client::resetTimers();
        client::loadTimerFacility();
    }
    ~World() { client::resetTimers(); }
};

// n timers as screens make them: most every frame, the rest counting down intervals of 0.1 s
// to 2 s; none ends during the run.
void makeTimers(int n, int& calls) {
    for (int i = 0; i < n; ++i) {
        if (i % 4 == 0) {
            client::Timer_Create([&calls](double) { ++calls; }, 0.1 * (1 + i % 20), -1, "倒计时");
        } else {
            client::Timer_Create([&calls](double) { ++calls; }, "刷新");
        }
    }
}

// 500 timers. The argument is the platform: 0 without callback accounting, 1 the Windows
// build, which times every callback.
void BM_FrameWith500Timers(benchmark::State& state) {
    World w(state.range(0) ? TargetPlatform::Windows : TargetPlatform::Android);
    int calls = 0;
    makeTimers(500, calls);
    for (auto _ : state) Director::instance().runFrames(1, 1.0f / 60, &w.clock);
    benchmark::DoNotOptimize(calls);
    state.counters["timers"] = static_cast<double>(client::Timer_TickedCount());
}
BENCHMARK(BM_FrameWith500Timers)->Arg(0)->Arg(1);

// n timers of the same mix; range(1) is the platform as above.
void BM_FrameTimersPerTimer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(state.range(1) ? TargetPlatform::Windows : TargetPlatform::Android);
    int calls = 0;
    makeTimers(n, calls);
    for (auto _ : state) Director::instance().runFrames(1, 1.0f / 60, &w.clock);
    benchmark::DoNotOptimize(calls);
    if (client::Timer_TickedCount() != n) state.SkipWithError("not every timer ticked");
    state.counters["timers"] = n;
    state.counters["per_timer"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameTimersPerTimer)
    ->ArgsProduct({{500, 1000, 2000, 4000, 8000, 16000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Creating and deleting a timer, as a screen does when it opens and closes.
void BM_CreateAndDeleteTimer(benchmark::State& state) {
    World w(TargetPlatform::Android);
    for (auto _ : state) client::Timer_Delete(client::Timer_Create([] {}, 1, 0, "x"));
}
BENCHMARK(BM_CreateAndDeleteTimer);

}  // namespace
