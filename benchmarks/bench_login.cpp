// The login road from pressing 登 入 on the login screen to the 2-9 that tells the game server
// the client is in the world, against the scripted peer of the demo scenario on loopback: the
// login server's exchange, the role choice, the game server's login, the world's creation and
// the map loading screen.
//
// The road holds two waits by design that run on the virtual clock here: the title's fade on
// the login screen (about 52 frames) and the loading screen's count to 99 (50 frames). The
// benchmark runs a frame whenever work is waiting for the main thread and otherwise after a
// short sleep, so frames do not spin while the peer answers.
//
// Counters: wall_ms (pressing to 2-9 received by the peer, per login), main_thread_ms (CPU
// time of the main thread inside the press and the frames: handlers, frames, the blocking
// connects; not the benchmark's own waiting), frames (the frames it took) and
// longest_frame_ms (the slowest of them); on the windows and the android platform settings.
#include <benchmark/benchmark.h>
#include <time.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "client/app/Wiring.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/items/DropsManager.h"
#include "client/kit/Dialogs.h"
#include "client/kit/SysMsg.h"
#include "client/login/Channel.h"
#include "client/login/EnterGame.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginScreen.h"
#include "client/login/LoginSettings.h"
#include "client/login/Notice.h"
#include "client/login/Roles.h"
#include "client/login/ServerList.h"
#include "client/login/ServerSelect.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/world/MapLoading.h"
#include "client/world/World.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EditBox.h"
#include "native/GameDirector.h"
#include "native/SocketEngine.h"
#include "tools/peer/Peer.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

// How long the loop sleeps before a frame when nothing waits for the main thread.
constexpr auto kIdleWait = std::chrono::microseconds(500);

double ms(WallClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Everything a run leaves behind, gone, so each login starts from a fresh client.
void freshRun(engine::TargetPlatform platform) {
    native::SocketEngine::getInstance().stop_service();
    engine::http().waitIdle();
    engine::mainQueue().drain();
    wireClient();
    resetClientState();
    engine::Director::instance().reset();
    native::GameDirector::getInstance().reset();
    engine::setTargetPlatform(platform);
    applyBuildConfiguration(thisBuild());
    // A channel without an SDK login of its own: the login screen comes first.
    Game_SDK = "GGOD";
}

void tap(const engine::Node* widget) {
    const engine::Size size = widget->getContentSize();
    engine::input().tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
}

engine::Node* loginWidget(int tag) { return FindWidByTag(getLoginMainNode(), tag, kLoginLayout); }

}  // namespace

static void BM_LoginToWorld(benchmark::State& state, engine::TargetPlatform platform) {
    const char* res = std::getenv("CLIENT_RES");
    const std::string resRoot = res ? res : "res";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-login-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "update" / "config");
    engine::setLogLevel(engine::LogLevel::Off);
    engine::VirtualClock clock;
    engine::setClock(&clock);

    peer::PeerOptions options;
    options.scenarioPath = std::string(PEER_SCENARIO_DIR) + "/demo.json";
    options.exitAfterSeconds = 600;
    peer::Peer peer(options);
    std::string error;
    if (!peer.start(error)) {
        state.SkipWithError(("the peer did not start: " + error).c_str());
        return;
    }
    const std::string host = "http://127.0.0.1:" + std::to_string(peer.endpoints().http.port) + "/";
    std::ofstream(dir / "update" / "config" / "CommonConfigs.json")
        << R"({"7": {"name": "本地", "IP": "127.0.0.1", "DK": )" << peer.endpoints().login.port
        << R"(, "Zoneid": 1}})";

    double wall = 0, cpu = 0, longest = 0;
    int64_t frames = 0;
    size_t seen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshRun(platform);
        engine::keyValueStore().setPath((dir / "device.sqlite").string());
        engine::files().setResourceRoot(resRoot);
        engine::files().setUpdateFolder((dir / "update").string());
        setServiceHost(host);
        loginSettings().lanTestHost = host;
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        LuaDirector::get_instance().init();
        defineClientModules();
        require(kPerLoadModule);
        runFunctionMain();
        engine::Director::instance().runFrames(19, 0.1f, &clock);
        CloseUI_ShowNotice();
        auto* box = dynamic_cast<engine::EditBox*>(loginWidget(kLoginAccountBoxTag));
        if (!box) {
            state.SkipWithError("the start did not reach the login screen");
            break;
        }
        box->setText("tester");
        engine::Director::instance().runFrames(1, 1.0f / 60, &clock);
        state.ResumeTiming();

        const auto start = WallClock::now();
        double cpuStart = threadCpuMs();
        tap(loginWidget(kLoginButtonTag));
        cpu += threadCpuMs() - cpuStart;
        const auto deadline = start + std::chrono::seconds(20);
        while (peer.messages(9 * 256 + 2).size() <= seen && WallClock::now() < deadline) {
            if (engine::mainQueue().pending() == 0) std::this_thread::sleep_for(kIdleWait);
            const auto before = WallClock::now();
            cpuStart = threadCpuMs();
            engine::Director::instance().runFrames(1, 1.0f / 60, &clock);
            cpu += threadCpuMs() - cpuStart;
            longest = std::max(longest, ms(WallClock::now() - before));
            ++frames;
        }
        wall += ms(WallClock::now() - start);
        if (peer.messages(9 * 256 + 2).size() <= seen) {
            state.SkipWithError("the client did not reach the world");
            break;
        }
        seen = peer.messages(9 * 256 + 2).size();
    }
    const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["wall_ms"] = wall / n;
    state.counters["main_thread_ms"] = cpu / n;
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["longest_frame_ms"] = longest;
    freshRun(engine::TargetPlatform::Windows);
    peer.stop();
    engine::setClock(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_LoginToWorld, windows, engine::TargetPlatform::Windows)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoginToWorld, android, engine::TargetPlatform::Android)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
