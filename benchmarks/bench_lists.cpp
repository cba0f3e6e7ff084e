// The recycling lists: scrolling a 10,000-row list through its whole length, half a row a
// frame, with the frame-timer engine (one whole frame each step) and with the handler that
// reacts to scroll events. Times are per whole scroll. Then clearing a list of range(0) rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "benchmarks/BenchEngine.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/ListViewPlus.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kRows = 10000;
constexpr float kRowHeight = 40;
constexpr float kMargin = 10;
// Half of the 50 units from one row's top to the next, so 25 a step and two steps to a row.
constexpr float kStep = (kRowHeight + kMargin) / 2;
// Ties the two halves of the first benchmark together: World registers its layout under this key,
// and the ListItemModule is built with the same key.
constexpr const char* kRowLayout = "列表行";

// Clears the client-wide timers, layouts, screen builder and list views at both ends, so nothing
// carries over between benchmarks. The BenchEngine base is constructed before these calls and
// destroyed after them, so the engine is there for both.
struct World : BenchEngine {
    World() {
        client::setDebugMode(false);
        client::resetTimers();
        client::loadTimerFacility();
        client::clearLayoutTable();
        client::resetScreenBuilder();
        client::resetListViews();
        nlohmann::json row = {{"Type", 1},
                              {"Name", "bg"},
                              {"Tag", 2},
                              {"SingleID", 2},
                              {"Parent", 1},
                              {"Visible", "True"},
                              {"Enable", "True"},
                              {"ImgPathA", "row.png"},
                              {"ImgPathB", ""},
                              {"ImgPathC", ""},
                              {"LayoutMode", 0},
                              {"ListViewMode", 0},
                              {"Text", " "},
                              {"Width", 300},
                              {"Height", kRowHeight},
                              {"Zorder", 0},
                              {"posX", 0},
                              {"posY", 0}};
        // The root starts as a copy of the row and so keeps its 300 by 40 size. Only its identity
        // changes: its SingleID of 1 is what the row's Parent of 1 refers to.
        nlohmann::json root = row;
        root.update({{"Type", 0}, {"Name", "root"}, {"Tag", 1}, {"SingleID", 1}, {"Parent", 0}});
        nlohmann::json entry = {{"Mutex", 1},       {"ShowMode", 1}, {"StayMmr", 0},
                                {"SpriteCount", 2}, {"WithBg", 0},   {"Sprite", {root, row}}};
        client::loadLayoutText(nlohmann::json{{kRowLayout, entry}}.dump(), "bench.json");
    }
    ~World() {
        client::resetListViews();
        client::resetTimers();
        client::clearLayoutTable();
        client::resetScreenBuilder();
    }
    void frame() { frames(1); }
};

// Values run from 1 to kRows, so the last entry equals kRows itself rather than kRows - 1.
std::vector<int> entries() {
    std::vector<int> v(kRows);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

Ref<ListView> makeList(Node* parent) {
    Ref<ListView> list = ListView::create();
    list->setContentSize({300, 400});
    parent->addChild(list.get());
    return list;
}

// The frame-timer engine: one frame per half-row step until the last row is at the bottom.
void BM_ScrollRecyclingListThroughTenThousandRows(benchmark::State& state) {
    World w;
    int filled = 0;
    // The callback holds filled by reference, so filled is declared first and outlives the module.
    client::ListItemModule rows(kRowLayout, [&filled](Widget*, int) { ++filled; });
    const client::ListData data(entries());
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Ref<ListView> list = makeList(w.scene.get());
        client::MMR_ListView_Plus(
            list.get(), [&rows] { return rows.functions(); }, 1, data, 0, 1, kMargin);
        // These frames run while timing is paused, so the list's first fill is not counted in the
        // scroll.
        for (int i = 0; i < 20; ++i) w.frame();
        state.ResumeTiming();
        frames = 0;
        // Both conditions are needed: y climbs towards 0, the bottom, but rows join the list as it
        // scrolls, so y can reach 0 before the last row is there. A container at y -500 is 20
        // steps from 0. The second test runs only once y is no longer negative, and back() then
        // needs at least one row in the list.
        while (list->getInnerContainerPosition().y < 0 ||
               list->getItems().back() != rows.cachedRow(kRows)) {
            Vec2 p = list->getInnerContainerPosition();
            list->setInnerContainerPosition({p.x, p.y + kStep});
            w.frame();
            ++frames;
        }
        state.PauseTiming();
        client::Cls_MMR_ListView(list.get());
        list->removeFromParent();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(filled);
    // frames restarts at 0 for each scroll, so this is the last scroll's count, not a sum.
    state.counters["frames"] = frames;
    // The rate flag scales the count by the iterations and divides by the time, and the invert
    // flag turns that into seconds per frame: 20,000 frames in a 2 s scroll give 0.0001. This
    // relies on each scroll taking the same number of frames.
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScrollRecyclingListThroughTenThousandRows)->Unit(benchmark::kMillisecond);

// The scroll-event handler: one scroll event per half-row step.
void BM_ScrollAutoListViewThroughTenThousandRows(benchmark::State& state) {
    World w;
    Ref<Layout> screen = Layout::create({960, 640});
    w.scene->addChild(screen.get());
    Ref<Layout> placeholder = Layout::create({300, 400});
    screen->addChild(placeholder.get());
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        client::AutoListViewHandler<int> h;
        h.init(
            placeholder.get(), ScrollDirection::Vertical,
            [](Widget* row, const int& entry) {
                row->setTag(entry);
                return row;
            },
            [](const int&) {
                return Ref<Widget>(Layout::create({300, kRowHeight}));
            },
            entries());
        ListView& list = *h.list_view;
        state.ResumeTiming();
        steps = 0;
        // The index counts from 0, so the last row is reached at 9,999, where 9,999 + 1 equals
        // kRows. The y test then carries the scroll on to the bottom.
        while (h.cur_last_item_index + 1 < kRows || list.getInnerContainerPosition().y < 0) {
            Vec2 p = list.getInnerContainerPosition();
            list.setInnerContainerPosition({p.x, p.y + kStep});
            // The handler is called directly and no frame runs in this loop, so the time covers
            // moving the container and handling the scroll, without drawing or timers.
            h.handle_scrolling();
            ++steps;
        }
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_ScrollAutoListViewThroughTenThousandRows)->Unit(benchmark::kMillisecond);

// Clearing a list of range(0) rows in the running scene, each a row with a label, as a
// ranking screen does before it shows a new message: the rows removed (with cleanup) and
// freed. The time is of removeAllItems alone.
void BM_ClearList(benchmark::State& state) {
    World w;
    const auto rows = static_cast<int>(state.range(0));
    double elapsed = 0;
    for (auto _ : state) {
        Ref<ListView> list = makeList(w.scene.get());
        // Set before the first row is added and left off, so the timed removal also runs with it
        // off.
        list->setLayoutOnChange(false);
        for (int i = 0; i < rows; ++i) {
            // This reference ends with each pass, which leaves the row to the list, so that
            // removing the rows is also what frees them.
            Ref<Layout> row = Layout::create({300, kRowHeight});
            row->setTag(i);
            row->addChild(Text::create(std::to_string(i), "Arial", 20).get());
            list->pushBackCustomItem(row.get());
        }
        // Read only after the rows are built, so the cost of building them stays out of the
        // result.
        const auto start = std::chrono::steady_clock::now();
        list->removeAllItems();
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        elapsed += took;
        // Takes seconds, and counts only because the registration below asks for manual time.
        state.SetIterationTime(took);
        benchmark::DoNotOptimize(list->getItemCount());
        list->removeFromParent();
    }
    // Mean over the iterations, turned from seconds into milliseconds: 0.006 s over 3 iterations
    // gives 2.
    state.counters["clear_ms"] = elapsed * 1e3 / static_cast<double>(state.iterations());
}
// The sizes grow tenfold in all, which shows whether the cost of clearing rises in step with the
// rows or faster.
BENCHMARK(BM_ClearList)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
