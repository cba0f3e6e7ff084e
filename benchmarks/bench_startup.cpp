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
//
// The same start at the full game's size (ScaleData.h: 689 layouts of 60 records, the tables
// at their full row counts), and its parts on the same data: the main half of the layout
// table, the large tables each through its loader module, and the file lookups of a start.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "benchmarks/ScaleData.h"
#include "client/app/Wiring.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FastJson.h"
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
#include "client/items/ItemBase.h"
#include "client/login/LoginScreen.h"
#include "client/login/Notice.h"
#include "client/login/ServerSelect.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/world/Actors.h"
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

// Runs the start from the client's first call to the first screen once per iteration.
void runStarts(benchmark::State& state, const std::string& res) {
    engine::files().setResourceRoot(res);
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

std::string shippedRes() {
    const char* res = std::getenv("CLIENT_RES");
    return res ? res : "res";
}

const benchdata::Generated& scaleData() {
    static benchdata::Cleanup cleanup;
    return benchdata::generate(shippedRes());
}

}  // namespace

static void BM_StartupToFirstScreen(benchmark::State& state) { runStarts(state, shippedRes()); }
BENCHMARK(BM_StartupToFirstScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_StartupAtFullScale(benchmark::State& state) {
    const benchdata::Generated& data = scaleData();
    runStarts(state, (data.root / "res").string());
    state.counters["layout_MB"] = static_cast<double>(data.layoutBytes) / (1 << 20);
    state.counters["table_MB"] = static_cast<double>(data.tableBytes) / (1 << 20);
}
BENCHMARK(BM_StartupAtFullScale)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The main half of the layout table (loader step 1's layout work).
static void BM_LayoutMainPartAtFullScale(benchmark::State& state) {
    const benchdata::Generated& data = scaleData();
    engine::files().setResourceRoot((data.root / "res").string());
    engine::setLogLevel(engine::LogLevel::Off);
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearLayoutTable();
        state.ResumeTiming();
        added = loadLayoutPart(2);
    }
    if (added < benchdata::kLayouts) state.SkipWithError("the generated layouts did not load");
    state.counters["layouts"] = added;
    state.counters["MB_per_s"] =
        benchmark::Counter(static_cast<double>(data.layoutBytes) / (1 << 20),
                           benchmark::Counter::kIsIterationInvariantRate);
    clearLayoutTable();
}
BENCHMARK(BM_LayoutMainPartAtFullScale)->Unit(benchmark::kMillisecond);

// One large table through its loader module (the item table also fills the item records).
static void BM_TableModuleAtFullScale(benchmark::State& state) {
    static const char* tables[] = {benchdata::kItemTable,    benchdata::kQuestTable,
                                   benchdata::kMonsterTable, "mydb_skill_tbl",
                                   "mydb_Sysmsg_tbl",        "mydb_mapinfo_tbl"};
    const std::string table = tables[state.range(0)];
    const benchdata::Generated& data = scaleData();
    engine::files().setResourceRoot((data.root / "res").string());
    engine::setLogLevel(engine::LogLevel::Off);
    resetRegistry();
    defineClientModules();
    const std::string module = "src/config/" + table;
    for (auto _ : state) {
        state.PauseTiming();
        resetRegistry();
        defineClientModules();
        state.ResumeTiming();
        if (!require(module)) {
            state.SkipWithError("the table did not load");
            break;
        }
    }
    const DataTable* loaded = findDataTable(table);
    state.SetLabel(table);
    state.counters["rows"] = loaded ? static_cast<double>(loaded->rows.size()) : 0;
    resetRegistry();
    clearDataTables();
}
BENCHMARK(BM_TableModuleAtFullScale)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Finding and reading a shipped table file, as every table load does.
static void BM_FindAndReadTableFile(benchmark::State& state) {
    engine::files().setResourceRoot(shippedRes());
    engine::files().setUpdateFolder(state.range(0) ? "/tmp/client-bench-no-update-folder" : "");
    std::string text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::files().fullPath("res/config/mydb_quanfu.json"));
        if (!engine::files().readFile("res/config/mydb_quanfu.json", text)) {
            state.SkipWithError("the table file is missing");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    engine::files().setUpdateFolder({});
}
BENCHMARK(BM_FindAndReadTableFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The item table's text read into table rows, into the item records, and only parsed.
static void BM_ItemTableReadersAtFullScale(benchmark::State& state) {
    const benchdata::Generated& data = scaleData();
    std::string text;
    engine::files().setResourceRoot((data.root / "res").string());
    engine::files().readFile("res/config/mydb_item_base_tbl.json", text);
    for (auto _ : state) {
        if (state.range(0) == 2) {
            benchmark::DoNotOptimize(client::fastjson::parse(text).has_value());
        } else if (state.range(0) == 0) {
            benchmark::DoNotOptimize(
                readDataTable("mydb_item_base_tbl", text, "bench").rows.size());
        } else {
            benchmark::DoNotOptimize(loadItemBaseText(text, "bench"));
        }
    }
    static const char* labels[] = {"table rows", "item records", "simdjson parse alone"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_ItemTableReadersAtFullScale)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
