// Opening the settings screen: the screen with its basic page, the auto-fight page with its
// potion choices and the performance page, which every opening builds (and the performance
// page applies and saves its two choices again), on the shipped layouts and tables. The
// screen is closed again outside the measured part.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "benchmarks/BenchWorld.h"
#include "client/frame/Layout.h"
#include "client/hud/Settings.h"
#include "client/hud/SystemSet.h"
#include "client/items/ItemBase.h"
#include "benchmarks/BenchTiming.h"

namespace {

void BM_SettingsOpen(benchmark::State& state) {
    BenchWorld w(2006, 45, 46);
    client::loadItemBaseTable();
    client::loadDataTable("mydb_Medicine_tbl");
    client::loadSettingsModule();
    for (const char* file : {"system_set.json", "autofight_panel.json", "capability_set.json"}) {
        if (client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file) != 1)
            state.SkipWithError(file);
    }
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Node* root = client::UI_SystemSet2(1);
        if (root) w.scene->addChild(root);
        const auto end = std::chrono::steady_clock::now();
        if (!root) state.SkipWithError("the settings screen did not open");
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        each.push_back(ms);
        state.SetIterationTime(ms * 1e-3);
        client::CloseUI_SystemSet2();
    }
    state.counters["open_ms"] = benchtiming::median(each);
}
BENCHMARK(BM_SettingsOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
