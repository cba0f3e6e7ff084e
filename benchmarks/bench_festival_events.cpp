// The festival-family screens' costs on the main thread:
//
// - a festival opening message of 10 and of 40 rows through the opening and the first page;
// - a detail of the selected rebate tab of 32 lines, with the list built anew and scrolled;
// - a detail of a merged-server discount tab of 32 lines (16 pairs);
// - a detail of a mid-autumn exchange tab of 32 three-cost lines over a bag of 200 items;
// - a type-23 ranking of 50 and of 200 rows into the open ranking page;
// - one frame of a card's flip with the prize window's light turning.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "about_activities_2.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/GrownTables.h"
#include "client/app/Wiring.h"
#include "client/events/EventData.h"
#include "client/events/EventOrders.h"
#include "client/events/EventScreens.h"
#include "client/events/FestivalEvents.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/frame/ScreenBuilder.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

Rank_ListData rankRow(int64_t rank, const std::string& name, int64_t score) {
    Rank_ListData row;
    row.rank = rank;
    row.szName = name;
    row.nMidCostScore = score;
    return row;
}

// Also the larger argument of the opening benchmark, so that each row its message names exists in
// the grown table.
constexpr int kFestivalRows = 40;
// The rows take 5000 to 5039. The single rows start at 5100, so kFestivalRows can grow to 100
// before the ids collide.
constexpr int64_t kFirstRow = 5000;       // the grown festival rows 5000 ..
constexpr int64_t kRebateRow = 5100;      // a rebate row of 32 lines
constexpr int64_t kPairsRow = 5101;       // a discount row of 32 lines
constexpr int64_t kExchangeRow = 5102;    // an exchange row of 32 three-cost lines
// One line for each bit of the 32-bit award masks that detail() sends, and one info entry for each
// line.
constexpr int kLines = 32;

nlohmann::json eventRowJson(int family, int kind, int sort, int dbindex) {
    return {{"ntype", family},         {"displayId", 1},       {"sortId", sort},          {"nActivityType", kind},
            {"strBtnPath", "ld_btn_43"}, {"strTitlePath", "ld_title_43"}, {"text1", "节日活动"}, {"dureTime", 7},
            {"dbindex", dbindex}};
}

// One world for all the benchmarks here: engine, scene, grown tables, role and bag. The tables are
// written before the loaders read them, and the scene runs before the layouts and the screens that
// need it.
struct Setup {
    BenchEngine engine;
    benchdata::GrownTables tables{"festival-events"};

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        native::GameDirector::getInstance().run_game_scene();
        engine.frames(2);
        for (const char* file : {"festival_events.json", "merge_events.json", "mid_autumn.json", "dreamland.json",
                                 "fuben_trips.json", "confirm_once.json", "open_service.json"})
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        std::vector<std::pair<int64_t, nlohmann::json>> rows;
        // The sort ids repeat from 0 to 6, so many of the 40 rows tie and their order is not
        // settled by sortId alone.
        for (int i = 0; i < kFestivalRows; ++i) rows.emplace_back(kFirstRow + i, eventRowJson(4, 43, i % 7, 10));
        rows.emplace_back(kRebateRow, eventRowJson(4, 51, 0, 13));
        rows.emplace_back(kPairsRow, eventRowJson(3, 29, 0, 0));
        rows.emplace_back(kExchangeRow, eventRowJson(10, 70, 0, 0));
        write(kEventRowTable, rows);
        std::vector<std::pair<int64_t, nlohmann::json>> lines;
        // A single running key serves the lines of all rows: 40 * 5 festival lines and 3 * 32
        // others make 296, so the keys run from 900000 to 900295 without a repeat.
        int64_t key = 900000;
        for (int i = 0; i < kFestivalRows; ++i)
            for (int d = 1; d <= 5; ++d)
                lines.emplace_back(key++, nlohmann::json{{"mainId", kFirstRow + i}, {"subId", d}, {"awardItem", "1001001:2|1001002:1"}});
        for (int s = 1; s <= kLines; ++s) {
            lines.emplace_back(key++, nlohmann::json{{"mainId", kRebateRow}, {"subId", s}, {"key1", 100 * s},
                                                     {"text1", "累计充值"}, {"awardItem", "1001001:5|1001002:5|908002:1"}});
            lines.emplace_back(key++, nlohmann::json{{"mainId", kPairsRow}, {"subId", s}, {"key1", 300},
                                                     {"key2", 100}, {"limitNum", 1}, {"awardItem", "908009:1"}});
            // Three different costs for each line make the exchange page look up three item ids
            // per line, 96 for a full list.
            lines.emplace_back(key++, nlohmann::json{{"mainId", kExchangeRow}, {"subId", s},
                                                     {"needItem", "939001:5|939003:2|939005:1"}, {"awardItem", "908009:1"}});
        }
        write(kEventLineTable, lines);
        // Runs only after both grown tables are written, as it would otherwise load the event
        // tables without the benchmark rows.
        loadEventTables();
        for (const char* t : {"mydb_item_base_tbl", "mydb_midscoremarket_tbl", "mydb_midcardpricetbl_tbl",
                              "mydb_midcardprizetbl_tbl"})
            loadDataTable(t);
        loadSysMsgTable();
        loadMidAutumnRankModule();
        loadMidAutumnCardModule();
        Actor_Data role;
        role.Name = "云中客";
        role.yb = 1000;
        Player_AddPlayer(playerActorKey(1), role, true);
        // Every stack holds one piece, with 67, 67 and 66 stacks of the three cost items. A need
        // such as 939001:5 is therefore met only by adding up stacks across the bag.
        for (int i = 0; i < 200; ++i) {
            Item_Data& item = Item_Create(700000 + i, i % 3 == 0 ? 939001 : i % 3 == 1 ? 939003 : 939005);
            item.btLocation = 3;
            item.dwCount = 1;
        }
    }
    // The row callbacks refer to the caller's vector instead of copying it, so they are good only
    // while this call runs. The vector's size sets how many rows are handed over, and its pairs
    // supply both key and content.
    void write(const char* table, const std::vector<std::pair<int64_t, nlohmann::json>>& rows) {
        tables.growKeys(table, static_cast<int>(rows.size()), [&rows](int64_t i) { return rows[static_cast<size_t>(i)].second; },
                        [&rows](int64_t i) { return rows[static_cast<size_t>(i)].first; });
    }
};

// Built on the first call and kept until the process ends. Later benchmarks find the same scene
// and module state, so each one closes its screens before it returns.
Setup& setup() {
    static Setup s;
    return s;
}

// Marks each given row as open and without a red dot. A list of one row leaves the page a single
// tab, which the detail benchmarks then address.
netData::stLeftRedDot opening(int family, const std::vector<int64_t>& rows) {
    netData::stLeftRedDot msg;
    msg.set_mainid(family);
    for (int64_t row : rows) {
        netData::RedDotSubInfo* info = msg.add_infos();
        info->set_subid(static_cast<int32_t>(row));
        info->set_isopen(1);
        info->set_hasdot(0);
    }
    return msg;
}

// The two masks are narrowed to 32 bits; the values used here stay below 2^31 and so keep their
// sign. The awarded times alternate between 0 and 1 along the lines.
netData::stQueryDetailOAInfo_RET detail(int family, int64_t row, int64_t can, int64_t awarded) {
    netData::stQueryDetailOAInfo_RET reply;
    reply.set_mainid(family);
    reply.set_subid(static_cast<int32_t>(row));
    reply.set_canawardbit(static_cast<int32_t>(can));
    reply.set_awardedbit(static_cast<int32_t>(awarded));
    reply.set_begintime(1462233600);
    reply.set_duretime(7);
    reply.set_dbindexvalue(1500);
    for (int i = 0; i < kLines; ++i) reply.add_infos()->set_nawardedtime(i % 2);
    return reply;
}

void BM_FestivalOpen(benchmark::State& state) {
    Setup& s = setup();
    std::vector<int64_t> rows;
    for (int i = 0; i < state.range(0); ++i) rows.push_back(kFirstRow + i);
    const netData::stLeftRedDot msg = opening(4, rows);
    auto open = [&] { PushUI(UI_FestivalActivity(msg)); };
    // One untimed opening first, so that work done only once does not count in the mean.
    open();
    CloseUI_FestivalActivity();
    s.engine.frames(2);
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_FestivalActivity);
    // Opened once more because the checks below need a standing screen.
    open();
    if (!GetVisibleUI_FestivalActivity() || !festivalView().selectedRow) state.SkipWithError("no tab selected");
    CloseUI_FestivalActivity();
}
BENCHMARK(BM_FestivalOpen)->Arg(10)->Arg(kFestivalRows)->Unit(benchmark::kMillisecond);

void BM_FestivalRebateDetail(benchmark::State& state) {
    Setup& s = setup();
    PushUI(UI_FestivalActivity(opening(4, {kRebateRow})));
    s.engine.frames(2);
    int i = 0;
    state.counters["detail_us"] = benchtiming::meanMicros(state, [&] {
        // The mask changes on every pass, so a detail never repeats the one before it. The two
        // values differ in bits 8 to 23, which switches 16 of the 32 lines each time.
        const int64_t can = (++i % 2) ? 0x0000FFFF : 0x00FF00FF;
        // The reply is built inside the timed part, so detail_us includes filling its 32 entries.
        g_update_FestivalDetailed(detail(4, kRebateRow, can, 0x0000000F));
        // No frame runs within the timed part, so the marked redraws are run by hand to be counted
        // with the detail.
        runMarkedRedraws();
    });
    if (festivalView().rebateTotal != 1500) state.SkipWithError("the rebate total was not read");
    CloseUI_FestivalActivity();
}
BENCHMARK(BM_FestivalRebateDetail);

void BM_MergePairsDetail(benchmark::State& state) {
    Setup& s = setup();
    PushUI(UI_Merge_Activity(opening(3, {kPairsRow})));
    s.engine.frames(2);
    int i = 0;
    state.counters["detail_us"] = benchtiming::meanMicros(state, [&] {
        // These two masks also differ in 16 bits, but spread in groups: 4 to 11 and 20 to 27.
        const int64_t can = (++i % 2) ? 0x0F0F0F0F : 0x00FF00FF;
        g_update_MergeDetailed(detail(3, kPairsRow, can, 0x3));
        runMarkedRedraws();
    });
    // A detail for a tab that is not selected would not measure the list, so the result counts
    // only if this row is the selected one.
    if (mergeView().selectedRow != kPairsRow) state.SkipWithError("the discount tab is not selected");
    CloseUI_Merge_Activity();
}
BENCHMARK(BM_MergePairsDetail);

void BM_MidAutumnExchange32(benchmark::State& state) {
    Setup& s = setup();
    PushUI(UI_MidAutumnFestival(opening(10, {kExchangeRow})));
    s.engine.frames(2);
    state.counters["detail_us"] =
        benchtiming::meanMicros(state, [] {
            // The reply is the same on every pass, with nothing to claim and nothing awarded.
            UpdateUI_MidAutumnFestival(detail(10, kExchangeRow, 0, 0));
            runMarkedRedraws();
        });
    if (midAutumnView().selectedTab != kExchangeRow) state.SkipWithError("the exchange tab is not selected");
    CloseUI_MidAutumnFestival();
}
BENCHMARK(BM_MidAutumnExchange32);

void BM_MidAutumnRank200(benchmark::State& state) {
    Setup& s = setup();
    PushUI(UI_MidAutumnRank());
    s.engine.frames(2);
    std::vector<Rank_ListData> rows;
    // Ranks rise from 1 while scores fall from 10000, so the rows arrive already in order. They
    // are built once, outside the timing.
    for (int i = 0; i < state.range(0); ++i) rows.push_back(rankRow(i + 1, "玩家" + std::to_string(i), 10000 - i));
    state.counters["rank_us"] = benchtiming::meanMicros(state, [&] { UpdateUI_MidAutumnRank(rows, 7); });
    // The 7 is the own rank passed with each update, so finding it in the view shows that the
    // update arrived.
    if (midAutumnView().ownRank != 7) state.SkipWithError("the ranking did not reach the page");
    CloseUI_MidAutumnRank();
}
BENCHMARK(BM_MidAutumnRank200)->Arg(50)->Arg(200);

void BM_MidCardFlipFrame(benchmark::State& state) {
    Setup& s = setup();
    netData::stAskMidCardTrapInfo info;
    info.set_thelevel(4);
    info.set_hastimes(0);
    // The level and the times go in before the window is pushed, so it opens on them.
    CallBack_28_250(info);
    PushUI(UI_MidAutumnDefeatAward(3));
    s.engine.frames(2);
    // The lookup may find nothing. The loop then runs without tapping, and the check at the end
    // reports it.
    engine::Node* card = FindWidByTagEx(engine::Director::instance().runningScene(), 85601);
    netData::stAskMidCardTrap_Ret flipped;
    flipped.set_thecode(0);
    flipped.set_level(3);  // neither prize nor pass: the card turns, then the page is ready again
    double us = 0;
    int64_t frame = 0;
    for (auto _ : state) {
        // True for frames 0, 40, 80 and so on, so the first measured frame already belongs to a
        // fresh flip.
        if (frame++ % 40 == 0) {
            // Every 40 frames the card is turned down, tapped and its answer arrives.
            state.PauseTiming();
            DelayRunUpdateFunc();
            s.engine.frames(1);
            if (card) {
                // The box is read after the frame has run, so the tap hits the card where it then
                // stands. The tap comes before the answer, as it would in play.
                const engine::Rect box = card->worldBoundingBox();
                engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
            }
            CallBack_28_248(flipped);
            state.ResumeTiming();
        }
        // Only the frame itself is summed here; turning the card back, tapping and answering stay
        // out of frame_us.
        us += benchtiming::micros([&s] { s.engine.frames(1); });
    }
    if (!GetVisibleUI_MidAutumnDefeatAward() || !card) state.SkipWithError("the card page or the prize window is not open");
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
    CloseUI_MidAutumnDefeatAward();
    CloseUI_Mid_autumnFestiva_03();
}
BENCHMARK(BM_MidCardFlipFrame);

}  // namespace
