// The event families and the open-service screen on the main thread, over event tables grown
// with generated rows and lines:
//
// - a 28-13 listing all thirteen families after one listing none, on the world's HUD;
// - opening the screen from a 28-128 of 10, 40 and 160 rows, 32 lines on the selected tab;
// - a 28-130 for the selected tab of 8 and 32 lines of kinds 2 and 4, with its redraw and scroll;
// - one kind-2 item with four costs refilled, as scrolling reuses it;
// - a 28-149 of 1,000 and 10,000 counters, and 100 28-151 on the shown tab over 5,000 lines.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "about_activities_2.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/events/EventData.h"
#include "client/events/EventFamilies.h"
#include "client/events/EventOrders.h"
#include "client/events/OpenService.h"
#include "client/events/OpenServiceLines.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/EventButtons.h"
#include "client/hud/MainHud.h"
#include "client/world/HudHooks.h"

using namespace client;

namespace {

constexpr int64_t kFirstRow = 1000;
constexpr int64_t kFirstLine = 100000;
constexpr int kLinesPerRow = 32;

// The event tables grown: `rows` family-1 rows of a kind from kFirstRow on, the first of them
// with `lines` lines, and `extraLines` more lines spread over the other rows, each line on a
// stock counter of its own.
struct EventTables {
    benchdata::GrownTables tables{"open-service"};
    // The first row's lines come first in the line table, then the extra ones. Rows should be at
    // least 2 when extraLines is not 0, because the extra lines go to the rows after the first.
    EventTables(int rows, int64_t kind, int lines, int extraLines = 0) {
        tables.growKeys(
            kEventRowTable, rows,
            [kind](int64_t i) {
                // sortId repeats every seven rows, so rows 0 and 7 tie, while displayId differs
                // for each row.
                return nlohmann::json{{"ntype", 1},         {"nActivityType", kind},  {"displayId", 100 + i},
                                      {"sortId", i % 7},    {"strTitlePath", "kf_title_1"},
                                      {"strBtnPath", "kf_btn_1"}, {"text1", "/dj开服活动"},
                                      {"distanceTime", "0"}, {"dureTime", 7}};
            },
            [](int64_t i) { return kFirstRow + i; });
        tables.growKeys(
            kEventLineTable, lines + extraLines,
            [lines, rows](int64_t i) {
                const bool first = i < lines;
                // Extra lines are dealt out in turn to the other rows. With 50 rows and 32 lines,
                // i = 32 gives row 1001 with subId 1, i = 80 gives row 1049, and i = 81 is back at
                // row 1001 with subId 2. The max keeps the divisor from being 0 when there is a
                // single row.
                const int64_t row = first ? kFirstRow : kFirstRow + 1 + (i - lines) % std::max(1, rows - 1);
                return nlohmann::json{{"mainId", row},
                                      {"subId", first ? i + 1 : 1 + (i - lines) / std::max(1, rows - 1)},
                                      {"key1", 10},
                                      {"key2", 5},
                                      {"limitNum", 3},
                                      {"needItem", "908012:5|908014:3|908016:2|908001:1"},
                                      {"awardItem", "908010:1|908009:2"},
                                      {"Function", 3},
                                      {"Typeimage", 101},
                                      {"Digital", 201},
                                      {"OAIndex", 1 + i}};
            },
            [](int64_t i) { return kFirstLine + i; });
        // This comes after both tables have grown, so that the loaded event data includes the
        // generated rows and lines.
        loadEventTables();
    }
};

// Builds the 28-128 that opens the screen. Its mainid matches the ntype of the generated rows and
// its subids are their keys, so rows must not exceed the number grown. Only the first row has a
// dot.
netData::stLeftRedDot familyOf(int rows) {
    netData::stLeftRedDot m;
    m.set_mainid(1);
    m.set_servertime(1700003600);
    m.set_serveropentime(1700000000);
    for (int i = 0; i < rows; ++i) {
        netData::RedDotSubInfo* info = m.add_infos();
        info->set_subid(static_cast<int32_t>(kFirstRow + i));
        info->set_isopen(1);
        info->set_hasdot(i == 0 ? 1 : 0);
    }
    return m;
}

// Builds the 28-130 for the first row, the selected tab. Bit n of the two masks belongs to the
// line with index n.
netData::stQueryDetailOAInfo_RET detailOf(int lines) {
    netData::stQueryDetailOAInfo_RET m;
    m.set_mainid(1);
    m.set_subid(static_cast<int32_t>(kFirstRow));
    m.set_awardedbit(0x0f);
    // Bits 0-7 and 16-23 are set. With the awarded bits 0-3, a detail of 8 lines has four claimed
    // and four still claimable; one of 32 lines has eight more claimable in the middle and the
    // rest neither.
    m.set_canawardbit(static_cast<int32_t>(0xff00ff));
    for (int i = 0; i < lines; ++i) {
        netData::OADetailInfo* info = m.add_infos();
        info->set_nawardedtime(i % 4);
        info->set_value(i % 12);
        info->set_oavalue(i);
    }
    return m;
}

// The tables member is built before the constructor body, so the modules start over event tables
// that are already grown. The destructor body runs before the members and the base go, so the
// screen closes while its tables and scene still exist.
struct OpenServiceScreen : BenchScreen {
    EventTables tables;
    OpenServiceScreen(int rows, int64_t kind, int lines, int extraLines = 0)
        : tables(rows, kind, lines, extraLines) {
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl"}) require(path);
        addBenchMainRole(60);
    }
    ~OpenServiceScreen() { CloseUI_OpenService_Activity(); }
    void open(int rows) {
        if (engine::Node* root = UI_OpenService_Activity(familyOf(rows))) scene->addChild(root);
        // Two frames of 1/60 s let the work that the opening leaves to later frames run before
        // anything is measured or checked.
        engine::Director::instance().runFrames(2, 1.0f / 60, &clock);
    }
};

// The world under the game scene with the HUD up, as entering the game puts it: the family
// buttons are the HUD's.
struct HudUp : BenchWorld {
    // The base has already built a world. It is reset here and built again, because the playerHead
    // hook, the layouts and the game scene have to be there when createWorld runs. The hook is set
    // after the reset, so that the reset cannot undo it.
    HudUp() : BenchWorld(1004, 10, 40) {
        client::resetClientState();
        client::worldHudHooks().playerHead = UI_Player_Head;
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        client::loadMapInfoTable();
        loadLayoutPart(2);
        native::GameDirector::getInstance().run_game_scene();
        engine::Node* layer = client::createWorld(1004, 10, 40, client::playerActorKey(1));
        if (native::GameScene* game = native::GameDirector::getInstance().get_game_scene()) game->setBackGroup(layer);
    }
};

void BM_OAFamilySnapshot(benchmark::State& state) {
    HudUp world;
    netData::stNoticeOAInitInfo none, all;
    for (int id = 1; id <= kOAFamilyCount; ++id) {
        netData::MainIconStatus* entry = all.add_infos();
        entry->set_mainid(id);
        entry->set_reddot(id % 2);
    }
    // The empty list puts the HUD in the state from which each timed call starts; the relayout
    // count is read after it, so this call does not count as a change.
    CallBack_28_13(none);
    const int before = topRowRelayouts();
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] { CallBack_28_13(all); });
        state.PauseTiming();
        // Without going back to none, every pass after the first would send a list that is already
        // shown. The clearing stays out of the sum because only the micros call is added to it.
        CallBack_28_13(none);
        state.ResumeTiming();
    }
    state.counters["snapshot_us"] = us / static_cast<double>(state.iterations());
    // An unchanged relayout count means that the messages never reached the buttons, and the time
    // would say nothing about them.
    if (!getPlayerHeadNode() || topRowRelayouts() == before) state.SkipWithError("the setters changed no button");
}
BENCHMARK(BM_OAFamilySnapshot);

void BM_OpenServiceOpen(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    OpenServiceScreen screen(rows, kExchangeKind, kLinesPerRow);
    // A first opening brings in the pictures and lets the line count be checked while the screen
    // is up. waitIdle then keeps unfinished texture loads out of the timed openings.
    screen.open(rows);
    if (openServiceLineCount() != kLinesPerRow) state.SkipWithError("the selected tab does not list its lines");
    CloseUI_OpenService_Activity();
    engine::textureCache().waitIdle();
    const netData::stLeftRedDot msg = familyOf(rows);
    state.counters["open_ms"] = benchtiming::openMs(
        state,
        [&] {
            if (engine::Node* root = UI_OpenService_Activity(msg)) screen.scene->addChild(root);
        },
        [] { CloseUI_OpenService_Activity(); });
}
BENCHMARK(BM_OpenServiceOpen)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

void BM_OpenServiceDetail(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const int64_t kind = state.range(1);
    OpenServiceScreen screen(4, kind, lines);
    screen.open(4);
    const netData::stQueryDetailOAInfo_RET detail = detailOf(lines);
    // The first detail is applied before the measurement, so the timed ones repeat the same
    // message on a tab that already shows it.
    CallBack_28_130(detail);
    if (!openServiceScrolledTo()) state.SkipWithError("the detail was not applied");
    state.counters["detail_ms"] = benchtiming::meanMicros(state, [&] { CallBack_28_130(detail); }) / 1000;
}
// Each pair is the number of lines, then the kind.
BENCHMARK(BM_OpenServiceDetail)->Args({8, 2})->Args({32, 2})->Args({8, 4})->Args({32, 4});

void BM_OpenServiceLineReuse(benchmark::State& state) {
    OpenServiceScreen screen(2, kExchangeKind, 2);
    screen.open(2);
    // The row's two lines: the first claimed, the second claimable, so that the list scrolls
    // to a line it holds.
    netData::stQueryDetailOAInfo_RET detail = detailOf(2);
    // The masks of detailOf would mark both lines as claimed, since its awarded bits cover the
    // first four.
    detail.set_awardedbit(0x1);
    detail.set_canawardbit(0x3);
    CallBack_28_130(detail);
    const OALineRenderer renderer = lineRendererOf(kExchangeKind);
    // The item is made once and held by this Ref apart from the list, so the loop times only the
    // refill and not the creation.
    engine::Ref<engine::Widget> item = renderer.create();
    const std::vector<const OALine*>& lines = linesOfRow(kFirstRow);
    if (lines.size() != 2) state.SkipWithError("the row has no two lines");
    int n = 0;
    state.counters["refill_us"] = benchtiming::meanMicros(state, [&] {
        // The two lines alternate, so each refill replaces the content of the other line. The
        // pair's second place stays null, as the item shows one line.
        renderer.set(item.get(), OALinePair{lines[static_cast<size_t>(n++ % 2)], nullptr});
    });
}
BENCHMARK(BM_OpenServiceLineReuse);

void BM_OACounterBurst(benchmark::State& state) {
    const int counters = static_cast<int>(state.range(0));
    // The first row has 32 lines and the other 49 rows share 4,968, which makes 5,000 lines with
    // the counters 1 to 5000. A burst of 1,000 counters thus covers a fifth of the lines, and one
    // of 10,000 also holds 5,000 counters that no line uses.
    OpenServiceScreen screen(50, kLevelGiftKind, kLinesPerRow, 5000 - kLinesPerRow);
    screen.open(50);
    CallBack_28_130(detailOf(kLinesPerRow));
    netData::stOAValuePB all;
    for (int i = 0; i < counters; ++i) {
        netData::stOAValueSingle* one = all.add_infos();
        one->set_index(1 + i);
        one->set_value(i % 50);
    }
    std::vector<netData::stOAValueChange> changes(100);
    for (int i = 0; i < 100; ++i) {
        // Only counters 1 to 32 change, which are those of the shown tab. Each is changed three
        // times and the first four once more.
        changes[static_cast<size_t>(i)].set_index(1 + i % kLinesPerRow);
        changes[static_cast<size_t>(i)].set_value(i);
    }
    double pb = 0, change = 0;
    for (auto _ : state) {
        // Only the handling of the 28-149 is timed here; the marked redraws are run in the second
        // span.
        pb += benchtiming::micros([&] { CallBack_28_149(all); });
        change += benchtiming::micros([&] {
            for (const netData::stOAValueChange& c : changes) CallBack_28_151(c);
            runMarkedRedraws();  // the burst's one redraw, on the frame after it
        });
    }
    state.counters["counters_ms"] = pb / static_cast<double>(state.iterations()) / 1000;
    state.counters["changes_ms"] = change / static_cast<double>(state.iterations()) / 1000;
    // The last counter is checked because the changes stop at index 32 and leave it alone. For
    // 1,000 counters its value is 999 % 50 = 49.
    if (serverOAValue(counters) != (counters - 1) % 50) state.SkipWithError("the counters were not kept");
}
BENCHMARK(BM_OACounterBurst)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
