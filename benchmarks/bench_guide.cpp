// The forced guide's cost on the main thread: showing a forced step whose copy comes from a
// 300-row layout, up to and including its preparation 0.2 s later (the overlay, its tip, the
// copy, its hand and the frames in between), in milliseconds; and building that copy at its
// layout position alone, in microseconds. The target row is the layout's last, four parents
// deep, so the copy scans every row and climbs its chain.
#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Layout.h"
#include "client/story/GuideRunner.h"
#include "client/story/GuideSteps.h"
#include "client/story/StoryCalls.h"

namespace {

constexpr const char* kLayout = "引导基准";
constexpr int kRows = 300;
constexpr int kTarget = 90000 + kRows;

std::string row(int id, int parent, int type, int x, int y) {
    return R"({"Type": )" + std::to_string(type) + R"(, "Name": "W)" + std::to_string(id) +
           R"(", "Tag": )" + std::to_string(90000 + id) + R"(, "SingleID": )" +
           std::to_string(id) + R"(, "Parent": )" + std::to_string(parent) +
           R"(, "Visible": "True", "Enable": "True", "ImgPathA": "UIEditor/zerarurezudare/tongyong/anniu_01.png", "ImgPathB": "UIEditor/zerarurezudare/tongyong/anniu_02.png", "ImgPathC": "", "LayoutMode": 3, "ListViewMode": 0, "Text": " ", "Width": 100, "Height": 40, "Zorder": 1, "posX": )" +
           std::to_string(x) + R"(, "posY": )" + std::to_string(y) + "}";
}

// A root, rows under it, and the last four rows each under the one before.
std::string bigLayout() {
    std::string rows = R"({"Type": 0, "Name": "Plan_Main", "Tag": 90001, "SingleID": 1, "Parent": 0, "Visible": "True", "Enable": "True", "ImgPathA": "UIEditor/GUI/image.png", "ImgPathB": "", "ImgPathC": "", "LayoutMode": 0, "ListViewMode": 0, "Text": " ", "Width": 960, "Height": 640, "Zorder": 0, "posX": 0, "posY": 0})";
    for (int id = 2; id <= kRows; ++id) {
        const int parent = id > kRows - 4 ? id - 1 : 1;
        rows += ", " + row(id, parent, id % 3 == 0 ? 1 : 2, (id * 37) % 800, (id * 53) % 560);
    }
    return std::string("{\"") + kLayout +
           R"(": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": )" +
           std::to_string(kRows) + R"(, "WithBg": 0, "Sprite": [)" + rows + "]}}";
}

struct Guide : BenchGameScene {
    Guide() {
        client::loadLayoutPart(2);
        client::loadEffectAniTable();
        client::loadLayoutText(bigLayout(), "bench");
        client::loadNoobsHelpText(R"({"1": {"maxcount": 1, "1": {"PagesName": ")" +
                                      std::string(kLayout) + R"(", "Tags": )" +
                                      std::to_string(kTarget) + R"(, "Tips": "点这里"}}})",
                                  "bench");
    }
};

void BM_GuideStepShow(benchmark::State& state) {
    Guide g;
    auto show = [&] {
        client::Run_NoobsHelp(1, 1);
        g.frames(13);
    };
    auto close = [] { client::resetGuideRunner(); };
    show();
    if (client::guideShownSteps().empty() || !client::guideShownSteps().back()->copy) {
        state.SkipWithError("the step showed no copy");
        return;
    }
    close();
    state.counters["show_ms"] = benchtiming::openMs(state, show, close);
}
BENCHMARK(BM_GuideStepShow)->Unit(benchmark::kMillisecond);

void BM_GuideCopyBuild(benchmark::State& state) {
    Guide g;
    std::vector<double> each;
    for (auto _ : state) {
        engine::Ref<engine::Widget> copy;
        each.push_back(benchtiming::micros([&] { copy = client::buildGuideCopy(kLayout, kTarget); }));
        if (!copy) {
            state.SkipWithError("no copy");
            return;
        }
    }
    state.counters["copy_us"] = benchtiming::median(each);
}
BENCHMARK(BM_GuideCopyBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
