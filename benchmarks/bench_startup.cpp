// Start-up from the program's first client call to the first screen: the modules defined, the
// update phase's modules loaded, the hand-over, then the 17 loader steps and the finishing
// tick. The loader waits 0.1 s between ticks by design, so the time to the first screen is
// that floor (18 ticks, 1.8 s, run here on the virtual clock) plus the work inside the ticks,
// which is what the benchmark measures.
//
// Counters: tick_floor_s (the fixed wait), work_ms (wall time of everything the client does,
// per start), longest_tick_ms (the slowest tick, the longest the update screen stops drawing),
// first_screen_s (floor plus work) and peak_rss_MB (the process's peak resident memory once
// started). range(0): 0 the Android release start, 1 the Windows development start, which
// runs every module again at each request.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "client/app/Wiring.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/items/DropsManager.h"
#include "client/login/LoginScreen.h"
#include "client/login/Notice.h"
#include "client/login/ServerSelect.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kTicks = 18;
constexpr float kTick = 0.1f;

double ms(WallClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Everything a start leaves behind, gone, so each iteration starts as a fresh run.
void freshRun(engine::TargetPlatform platform) {
    wireClient();
    resetClientState();
    engine::Director::instance().reset();
    native::GameDirector::getInstance().reset();
    engine::setTargetPlatform(platform);
    applyBuildConfiguration(thisBuild());
    // A channel without an SDK login of its own: the login screen comes first.
    Game_SDK = "GGOD";
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

static void BM_StartupToFirstScreen(benchmark::State& state) {
    const char* res = std::getenv("CLIENT_RES");
    engine::files().setResourceRoot(res ? res : "res");
    engine::setLogLevel(engine::LogLevel::Off);
    engine::VirtualClock clock;
    engine::setClock(&clock);
    const auto platform =
        state.range(0) == 0 ? engine::TargetPlatform::Android : engine::TargetPlatform::Windows;
    double work = 0;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshRun(platform);
        state.ResumeTiming();
        const auto start = WallClock::now();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        LuaDirector::get_instance().init();
        defineClientModules();
        require(kPerLoadModule);
        runFunctionMain();
        for (int i = 0; i < kTicks; ++i) {
            const auto before = WallClock::now();
            engine::Director::instance().runFrames(1, kTick, &clock);
            longest = std::max(longest, ms(WallClock::now() - before));
        }
        work += ms(WallClock::now() - start);
        if (!getLoginMainNode()) {
            state.SkipWithError("the start did not reach the login screen");
            break;
        }
    }
    const double perStart = work / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["tick_floor_s"] = kTicks * kTick;
    state.counters["work_ms"] = perStart;
    state.counters["longest_tick_ms"] = longest;
    state.counters["first_screen_s"] = kTicks * kTick + perStart / 1000;
    state.counters["peak_rss_MB"] = static_cast<double>(peakRssKb()) / 1024;
    freshRun(engine::TargetPlatform::Windows);
    engine::setClock(nullptr);
}
BENCHMARK(BM_StartupToFirstScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
