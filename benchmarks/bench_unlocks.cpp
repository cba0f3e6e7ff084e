// The login unlock list: one 9-12 naming 60 functions, parsed and applied to an unlock table
// of 60 rows (the ten menu buttons among them, and rows of every other group) with the HUD
// root known, so the activities and welfare buttons are looked up as well. Each iteration is
// a new run: the unlock state is reset outside the timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "about_quest.pb.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudTags.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

using namespace client;

namespace {

constexpr int kFunctions = 60;

struct Setup {
    std::string body;
    engine::Ref<engine::Layout> hud = engine::Layout::create({960, 640});

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        auto& table = Lock_Function_List();
        table.clear();
        for (int id = 1; id <= kFunctions; ++id) {
            FunctionRow row;
            if (id <= 10) {
                row.group = 1;
                row.name = menuEntries()[static_cast<size_t>(id - 1)].name;
            } else {
                row.group = 2 + id % 6;
                row.name = "功能" + std::to_string(id);
            }
            row.Tip = id % 2 == 0;
            row.path = "res/UIEditor/zerarurezudare/mainUI/gn_" + std::to_string(id) + ".png";
            table[id] = row;
        }
        for (int tag : {hudtag::kFunctionMenuPanel, hudtag::kDaily, hudtag::kWelfare}) {
            engine::Ref<engine::Layout> w = engine::Layout::create({64, 64});
            w->setTag(tag);
            hud->addChild(w.get());
        }
        netData::stFuncOpened m;
        for (int id = kFunctions; id >= 1; --id) m.add_funcid(id);
        body = m.SerializeAsString();
    }
};

void BM_FunctionUnlock9_12(benchmark::State& state) {
    Setup setup;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetFunctionMenu();
        set_mainnode_UI_FUNCTION(setup.hud.get());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        netData::stFuncOpened m;
        m.ParseFromString(setup.body);
        CallBack_9_12(m);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
    if (menuRows()[0].size() != 5 || menuRows()[1].size() != 5 || !functionLearned(kFunctions)) {
        state.SkipWithError("the login list did not open every function");
    }
    state.counters["unlock_ms"] = ms / static_cast<double>(state.iterations());
    resetFunctionMenu();
}
BENCHMARK(BM_FunctionUnlock9_12);

}  // namespace
