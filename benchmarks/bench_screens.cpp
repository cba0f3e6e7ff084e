// Screen building and widget lookup: LoadUI of a 200-widget layout, and 17,000 FindWidByTag
// lookups (about what all the screens' code holds) under roots built by LoadUI.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace client;
using nlohmann::json;

namespace {

constexpr int kWidgets = 200;
constexpr int kScreens = 85;  // 85 screens x 200 tags = 17,000 lookups
constexpr int kFirstTag = 10000;

json record(int type, int tag, int id, int parent, const std::string& a = "UIEditor/x.png") {
    std::string name = "W";
    name += std::to_string(id);
    return {{"Type", type},
            {"Name", name},
            {"Tag", tag},
            {"SingleID", id},
            {"Parent", parent},
            {"Visible", "True"},
            {"Enable", "True"},
            {"ImgPathA", a},
            {"ImgPathB", ""},
            {"ImgPathC", ""},
            {"LayoutMode", id % 10},
            {"ListViewMode", 1},
            {"Text", "标签"},
            {"Width", 80},
            {"Height", 20},
            {"Zorder", id % 3},
            {"posX", id},
            {"posY", id}};
}

// A root, then panels of images, buttons, labels and digit labels, up to ten levels deep.
void defineBigLayout(const std::string& name) {
    std::vector<json> sprites = {record(0, 1, 1, 0)};
    for (int i = 0; i < kWidgets; ++i) {
        const int id = i + 2;
        // Groups of ten under the root; inside a group each widget hangs under the one before
        // it, or every fourth under the group's first.
        const int first = i - i % 10 + 2;
        const int parent = i % 10 == 0 ? 1 : (i % 4 == 0 ? first : id - 1);
        int type = 1 + i % 6;
        if (type == 3 || type == 5) type = 2;  // list views and edit boxes have no children here
        sprites.push_back(
            record(type, kFirstTag + i, id, parent, type == 6 ? "255" : "UIEditor/x.png"));
    }
    json entry = {{"Mutex", 0},   {"ShowMode", 1},
                  {"StayMmr", 0}, {"SpriteCount", sprites.size()},
                  {"WithBg", 1},  {"Sprite", sprites}};
    loadLayoutText(json{{name, entry}}.dump(), "bench.json");
}

struct Setup {
    engine::VirtualClock clock;
    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        engine::setClock(&clock);
        clearLayoutTable();
        resetScreenBuilder();
        defineBigLayout("Big");
    }
    ~Setup() {
        clearLayoutTable();
        resetScreenBuilder();
        engine::setClock(nullptr);
    }
};

}  // namespace

static void BM_LoadUI200Widgets(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        engine::Ref<engine::Layout> root = LoadUI("Big");
        benchmark::DoNotOptimize(root.get());
    }
    state.SetItemsProcessed(state.iterations() * kWidgets);
}
BENCHMARK(BM_LoadUI200Widgets)->Unit(benchmark::kMicrosecond);

static void BM_FindWidByTag17000(benchmark::State& state) {
    Setup setup;
    std::vector<engine::Ref<engine::Layout>> roots;
    for (int i = 0; i < kScreens; ++i) roots.push_back(LoadUI("Big"));
    size_t found = 0;
    for (auto _ : state) {
        for (const auto& root : roots) {
            for (int t = 0; t < kWidgets; ++t)
                found += FindWidByTag(root.get(), kFirstTag + t) != nullptr;
        }
    }
    if (found != static_cast<size_t>(state.iterations()) * kScreens * kWidgets) {
        state.SkipWithError("a lookup found nothing");
    }
    state.SetItemsProcessed(state.iterations() * kScreens * kWidgets);
}
BENCHMARK(BM_FindWidByTag17000)->Unit(benchmark::kMillisecond);
