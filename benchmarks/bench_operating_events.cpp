// The operating events, the event rankings, the ranking store and the title model on the main
// thread, over tables grown with generated rows:
//
// - opening the operating screen from a 28-128 of 10, 40 and 160 tabs, each kind's day stored;
// - a 28-130 for the selected exchange tab of 8 and 32 lines, with its redraw and scroll, and
//   1,000 of them in one frame against one;
// - the daily reset (28-178) with the operating and open-service screens open;
// - a marker tap of the continuous recharge redrawing a day;
// - a 22-5 of 50, 200 and 1,000 rows of type 21 with the recharge ranking open over 20 tiers;
// - opening the recharge ranking over 20 tiers with a title preview;
// - a 2-156 of 100, 1,000 and 5,000 titles over a title table of as many rows, with the
//   portrait dot's check and the frame's redraw;
// - one title's power; one waiting tick of the upcoming-event preview's check.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "about_logic_3.pb.h"
#include "about_logic_5.pb.h"
#include "benchmarks/BenchBursts.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/events/EventData.h"
#include "client/events/EventFamilies.h"
#include "client/events/EventOrders.h"
#include "client/events/EventPreview.h"
#include "client/events/OpenService.h"
#include "client/events/OperatingEvents.h"
#include "client/events/OperatingPages.h"
#include "client/events/OperatingRanks.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/Storage.h"
#include "client/hud/PlayerHead.h"
#include "client/ranks/RankData.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleMsg.h"
#include "client/world/Actors.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

// Generated family-2 rows take keys kFirstRow + i, so they grow upward from here and stay clear of
// the two single rows below, whatever count a benchmark asks for.
constexpr int64_t kFirstRow = 2000;
// Lines of all three owners share one run of keys, kFirstLine + i; mainId, not the key, ties a
// line to its row.
constexpr int64_t kFirstLine = 200000;
// Below the shipped ranking rows, so that it is the first family-7 row the screen finds.
constexpr int64_t kRechargeRow = 250;
// One below kFirstRow, so the generated range cannot reach it.
constexpr int64_t kContinueRow = 1999;
// Used both to size the line table and to check the opened ranking in BM_Rank22_5, so the two stay
// in step.
constexpr int kTiers = 20;

// The event tables grown: `rows` family-2 exchange rows from kFirstRow on (their kinds 5 to 11
// in turn), the first with `lines` lines; a continuous-recharge row of five days; a family-7
// row with 20 tiers, the first previewing title 902001.
struct OperatingTables {
    benchdata::GrownTables tables{"operating-events"};
    OperatingTables(int rows, int lines) {
        // The two extra indexes hold the single rows. With rows = 4, i = 0 to 3 get keys 2000 to
        // 2003, i = 4 gets 1999 and i = 5 gets 250. The row lambda and the key lambda must agree
        // on which index is which.
        tables.growKeys(
            kEventRowTable, rows + 2,
            [rows](int64_t i) {
                if (i == rows) return nlohmann::json{{"ntype", 2}, {"nActivityType", 26}, {"sortId", 0},
                                                     {"strTitlePath", "yy_title_8"}, {"dbindex", 1}};
                if (i == rows + 1) return nlohmann::json{{"ntype", 7}, {"strTitlePath", "cz_title_1"},
                                                         {"text1", "/dj充值排行"}};
                // The kind repeats every seven rows: i = 0 gives 5, i = 6 gives 11, i = 7 gives 5
                // again. sortId repeats every nine, so larger tables contain rows with equal
                // sortId.
                return nlohmann::json{{"ntype", 2},         {"nActivityType", 5 + i % 7}, {"sortId", i % 9},
                                      {"strTitlePath", "yy_title_1"}, {"strBtnPath", "yy_btn_1"},
                                      {"text1", "/dj运营活动"}, {"dbindex", i % 2 ? 5 : 0}};
            },
            [rows](int64_t i) { return i == rows ? kContinueRow : i == rows + 1 ? kRechargeRow : kFirstRow + i; });
        // Three blocks follow each other in one index range. With lines = 8, i = 0 to 7 belong to
        // kFirstRow, 8 to 12 are the five recharge days and 13 to 32 the twenty tiers, 33 lines in
        // all.
        tables.growKeys(
            kEventLineTable, lines + 5 + kTiers,
            [lines](int64_t i) {
                // These lines all hang on kFirstRow; the other generated rows get none from here.
                // limitNum is 1 where i divides by three and 3 elsewhere.
                if (i < lines)
                    return nlohmann::json{{"mainId", kFirstRow},  {"subId", i + 1},
                                          {"limitNum", i % 3 ? 3 : 1}, {"needItem", "908012:5"},
                                          {"awardItem", "908010:1|908009:2|908013:1|908015:2|908011:1|908016:3"}};
                // subId restarts at 1 for the second block: with lines = 8, i = 8 gives day 1 and
                // i = 12 gives day 5.
                if (i < lines + 5)
                    return nlohmann::json{{"mainId", kContinueRow}, {"subId", i - lines + 1},
                                          {"awardItem", "908013:2|908015:1"}, {"key3", 908010}};
                // Skips both earlier blocks, so with lines = 8 the index 13 becomes tier 1 and 32
                // becomes tier 20.
                const int64_t tier = i - lines - 5 + 1;
                // Tier 1 alone carries RankinglistType 2; the ExhibitionID is the same on every
                // tier.
                return nlohmann::json{{"mainId", kRechargeRow}, {"subId", tier}, {"text1", "第" + std::to_string(tier) + "名"},
                                      {"awardItem", "908010:1|908013:2|908015:3"},
                                      {"RankinglistType", tier == 1 ? 2 : 0}, {"ExhibitionID", 902001}};
            },
            [](int64_t i) { return kFirstLine + i; });
        // Comes after both tables are grown, so that what it loads can include the generated rows.
        loadEventTables();
    }
};

// Lists the first `rows` generated keys as open tabs of family 2, the ntype those rows carry.
// `rows` must not exceed the count given to OperatingTables, or the message names keys that were
// not generated.
netData::stLeftRedDot familyOf(int rows) {
    netData::stLeftRedDot m;
    m.set_mainid(2);
    for (int i = 0; i < rows; ++i) {
        netData::RedDotSubInfo* info = m.add_infos();
        info->set_subid(static_cast<int32_t>(kFirstRow + i));
        info->set_isopen(1);
        // Every fifth tab has a dot, starting with the first: 10 tabs give 2 dots, at indexes 0
        // and 5.
        info->set_hasdot(i % 5 == 0 ? 1 : 0);
    }
    return m;
}

// Builds the answer for one tab, with one info per table line in the same order. Callers pass the
// line count they gave the tables, or 5 for the continuous recharge, to keep the two lists equally
// long.
netData::stQueryDetailOAInfo_RET detailOf(int64_t row, int lines) {
    netData::stQueryDetailOAInfo_RET m;
    m.set_mainid(2);
    m.set_subid(static_cast<int32_t>(row));
    m.set_begintime(1798732800);
    m.set_duretime(7);
    m.set_dbindexvalue(2);
    m.set_dayyb(150);
    m.set_awardedbit(0x0f);
    m.set_canawardbit(static_cast<int32_t>(0xff00ff));
    // Cycles 0, 1, 2 in step with limitNum on the kFirstRow lines, which cycles 1, 3, 3, so each
    // of those lines stays below its limit.
    for (int i = 0; i < lines; ++i) m.add_infos()->set_nawardedtime(i % 3);
    return m;
}

// The BenchScreen base is built before the tables and destroyed after them. The destructor body
// runs before either goes, so the screens close while the grown rows and the scene still exist.
struct OperatingScreen : BenchScreen {
    OperatingTables tables;
    OperatingScreen(int rows, int lines) : tables(rows, lines) {
        // Module definitions come first because the require calls below look modules up by path.
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                                 "src/config/mydb_TitleManager_tbl", "src/Title/TitleInfo"})
            require(path);
        // The role must exist before the next line, which writes through Player_GetPlayers()
        // without a null check.
        addBenchMainRole(60);
        // Same name as the middle row of rankingOf, which is how the benchmark ranking comes to
        // hold a row for this role. Change both together.
        Player_GetPlayers()->Name = "云中君";
        // Covers each kind that 5 + i % 7 can produce. The continuous recharge row has kind 26 and
        // gets no stored day here.
        for (int kind = 5; kind <= 11; ++kind)
            Save_Local_Data(kOperatingDayScope, kOperatingKindKey + std::to_string(kind), "01/01/20");
    }
    // Closes all three screens whichever a benchmark opened, so a benchmark that stops with one
    // open leaves nothing behind for the next.
    ~OperatingScreen() {
        CloseUI_Operating_Activity();
        CloseUI_OpenService_Activity();
        CloseUI_Rank_Charge();
    }
    // Opens the screen and lets two frames pass on the bench clock. When no root is returned
    // nothing is attached, but the frames still run.
    void open(const netData::stLeftRedDot& msg) {
        if (engine::Node* root = UI_Operating_Activity(msg)) scene->addChild(root);
        engine::Director::instance().runFrames(2, 1.0f / 60, &clock);
    }
};

// Opens once as a trial to prove that tabs and lines are listed, then closes and measures repeated
// opens. The message is built once, so its cost stays out of the samples.
void BM_OperatingOpen(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    OperatingScreen screen(rows, 32);
    const netData::stLeftRedDot msg = familyOf(rows);
    screen.open(msg);
    // SkipWithError flags the run as failed but does not leave the function, so the statements
    // below still execute.
    if (operatingTabs().size() != static_cast<size_t>(rows) || !operatingRow(1))
        state.SkipWithError("the screen did not list its tabs and lines");
    CloseUI_Operating_Activity();
    // Lets texture work started by the trial open finish, so that it does not overlap the measured
    // ones.
    engine::textureCache().waitIdle();
    // Takes one functor that opens and one that closes, as an open can be repeated only after a
    // close.
    state.counters["open_ms"] = benchtiming::openMs(
        state,
        [&] {
            if (engine::Node* root = UI_Operating_Activity(msg)) screen.scene->addChild(root);
        },
        [] { CloseUI_Operating_Activity(); });
}
BENCHMARK(BM_OperatingOpen)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

void BM_OperatingDetail(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    OperatingScreen screen(4, lines);
    screen.open(familyOf(4));
    // With no tab selected the key falls back to 0, which matches no generated row.
    const int64_t selected = operatingView().selected.value_or(0);
    const netData::stQueryDetailOAInfo_RET detail = detailOf(selected, lines);
    // Applied and redrawn once before measuring, so the check below sees a finished scroll.
    CallBack_28_130(detail);
    runMarkedRedraws();
    if (!operatingScrolledTo()) state.SkipWithError("the detail was not applied");
    // The redraw is inside the functor, so a sample covers the message and the drawing it asked
    // for. meanMicros gives microseconds: 1500 becomes 1.5 ms.
    state.counters["detail_ms"] = benchtiming::meanMicros(state, [&] {
                                      CallBack_28_130(detail);
                                      runMarkedRedraws();
                                  }) / 1000;
}
BENCHMARK(BM_OperatingDetail)->Arg(8)->Arg(32);

void BM_OperatingDetailBurst(benchmark::State& state) {
    OperatingScreen screen(4, 32);
    screen.open(familyOf(4));
    const netData::stQueryDetailOAInfo_RET detail = detailOf(operatingView().selected.value_or(0), 32);
    // The functor leaves the redraw out, unlike BM_OperatingDetail, since many messages are to
    // share one frame.
    benchbursts::burstCounters(state, [&] { CallBack_28_130(detail); });
    // Checked after the counters, because no detail is applied before them.
    if (!operatingScrolledTo()) state.SkipWithError("the detail was not applied");
}
BENCHMARK(BM_OperatingDetailBurst);

void BM_DailyReset(benchmark::State& state) {
    OperatingScreen screen(10, 32);
    const netData::stLeftRedDot operating = familyOf(10);
    netData::stLeftRedDot service;
    service.set_mainid(1);
    netData::RedDotSubInfo* info = service.add_infos();
    info->set_subid(1);
    info->set_isopen(1);
    // Serves both as the setup and as the repair after each measured reset, so both messages must
    // outlive the loop.
    auto openBoth = [&] {
        if (engine::Node* root = UI_Operating_Activity(operating)) screen.scene->addChild(root);
        if (engine::Node* root = UI_OpenService_Activity(service)) screen.scene->addChild(root);
    };
    openBoth();
    if (!GetVisibleUI_Operating_Activity() || !GetVisibleUI_OpenService_Activity())
        state.SkipWithError("the two screens did not open");
    const netData::stClearDay reset;
    double ms = 0;
    for (auto _ : state) {
        // Timed by hand around the callback alone and summed in milliseconds; the counter does not
        // depend on the library's own timer.
        ms += benchtiming::micros([&] { CallBack_28_178(reset); }) / 1000;
        // Reopening gives the next reset two open screens again, and the pause keeps that work out
        // of the library's reported time.
        state.PauseTiming();
        openBoth();
        state.ResumeTiming();
    }
    state.counters["reset_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DailyReset);

// Opens the screen with the continuous recharge as its single tab, so the generated exchange rows
// are in the tables but not listed.
void BM_ContinueRechargeDay(benchmark::State& state) {
    OperatingScreen screen(2, 8);
    netData::stLeftRedDot msg;
    msg.set_mainid(2);
    netData::RedDotSubInfo* info = msg.add_infos();
    info->set_subid(static_cast<int32_t>(kContinueRow));
    info->set_isopen(1);
    screen.open(msg);
    // Five infos, one for each day line of kContinueRow.
    CallBack_28_130(detailOf(kContinueRow, 5));
    runMarkedRedraws();
    if (continueRechargeCurrentDay() != 3) state.SkipWithError("the page is not on day 3");
    int64_t day = 1;
    // Walks the days in a ring: day = 1 asks for 2, 4 asks for 5, and 5 wraps to 1. The first
    // request is day 2 while the page stands on 3, so each call asks for a different day from the
    // one before.
    state.counters["day_us"] = benchtiming::meanMicros(state, [&] { continueRechargeShowDay(day++ % 5 + 1); });
}
BENCHMARK(BM_ContinueRechargeDay);

// Builds the ranking answer under the same type that BM_Rank22_5 later passes to getRankOwnRow.
netData::stQueryRank_Ret rankingOf(int rows) {
    netData::stQueryRank_Ret m;
    m.set__type(Rank_Type::RechargeEvent);
    m.set_retmsgvalid(true);
    for (int i = 0; i < rows; ++i) {
        netData::stHumanRankInfo* e = m.add_info();
        // The role's own name sits in the middle, at index 25 of 50 or 500 of 1,000, so a search
        // from either end has to cross about half the rows.
        e->set_szname(Return_ASC(i == rows / 2 ? "云中君" : "玩家" + std::to_string(i)));
        e->set_szclanname(Return_ASC("青云"));
        // Strictly falling values, so rows arrive in ranking order without ties; the last of 1,000
        // has 99001.
        e->set_nactiverechargeyb(100000 - i);
    }
    return m;
}

void BM_Rank22_5(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    OperatingScreen screen(2, 8);
    if (engine::Node* root = UI_Rank_Charge()) screen.scene->addChild(root);
    const netData::stQueryRank_Ret msg = rankingOf(rows);
    CallBack_22_5(msg);
    runMarkedRedraws();
    // Confirms that the screen lists the tiers from the grown table and that the own row was found
    // in the answer.
    if (rankChargeView().tiers->size() != static_cast<size_t>(kTiers) || !getRankOwnRow(Rank_Type::RechargeEvent))
        state.SkipWithError("the ranking did not take the answer");
    state.counters["answer_ms"] = benchtiming::meanMicros(state, [&] {
                                      CallBack_22_5(msg);
                                      runMarkedRedraws();
                                  }) / 1000;
}
BENCHMARK(BM_Rank22_5)->Arg(50)->Arg(200)->Arg(1000);

void BM_RankChargeOpen(benchmark::State& state) {
    OperatingScreen screen(2, 8);
    if (engine::Node* root = UI_Rank_Charge()) screen.scene->addChild(root);
    // The widget is tested first, so that getChildByTag is not called through a null pointer.
    if (!rankChargeWidget(kRankPreview) || !rankChargeWidget(kRankPreview)->getChildByTag(kRankPreviewChild))
        state.SkipWithError("the title preview is not drawn");
    // The checked screen is closed and its texture work awaited, so the first measured open starts
    // from a closed screen.
    CloseUI_Rank_Charge();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(
        state,
        [&] {
            if (engine::Node* root = UI_Rank_Charge()) screen.scene->addChild(root);
        },
        [] { CloseUI_Rank_Charge(); });
}
BENCHMARK(BM_RankChargeOpen)->Unit(benchmark::kMillisecond);

// The title table grown to `titles` rows from 910000 on, in the seven groups and six qualities.
struct TitleTables {
    benchdata::GrownTables tables{"titles"};
    explicit TitleTables(int titles) {
        // Keys run from 910000 upward, and BM_Title2_156 builds its ids from the same start; the
        // two numbers must change together.
        tables.grow(
            kTitleTable, titles,
            [](int64_t i) {
                // The cycles of 7, 6, 5, 4, 3 and 2 mix the columns: i = 7 gives LabelType 1,
                // Quality 1 and nDC 12. Every fourth row gets an nTitleTime, the same rows that
                // receive a time in the message.
                return nlohmann::json{{"LabelType", 1 + i % 7}, {"Word", "称号"}, {"Quality", i % 6},
                                      {"Picture", i % 3 ? "902001" : "0"}, {"Effects", 0},
                                      {"nDC", 10 + i % 5}, {"nDef", 8}, {"nHP", 100}, {"nNicetyRate", i % 2},
                                      {"nTitleTime", i % 4 ? 0 : 7}};
            },
            910000);
    }
};

void BM_Title2_156(benchmark::State& state) {
    const int titles = static_cast<int>(state.range(0));
    BenchScreen client;
    // Grown before the title modules are required below, so that they can load the generated rows.
    TitleTables tables(titles);
    defineClientModules();
    for (const char* path : {"src/config/mydb_TitleManager_tbl", "src/Title/TitleInfo", "src/Title/TitleMsg"})
        require(path);
    addBenchMainRole(60);
    Title_RegisterMsg();
    // The hook is global state; it is set back to null at the end so that later benchmarks do not
    // inherit it.
    titleHeadEffectHook() = PlayerHead_AddHeadEffect;
    netData::stSendAllPlayerTitleData msg;
    for (int i = 0; i < titles; ++i) {
        netData::stPlayerTitle* t = msg.add_sttitles();
        t->set_nplayertitleid(910000 + i);
        t->set_emstate(i % 3);
        // Exactly one title is in use, the one at index 7, so the count must be at least 8; the
        // smallest argument is 100.
        t->set_boused(i == 7 ? 1 : 0);
        t->set_nplayertitletime(i % 4 ? 0 : 3600);
    }
    CallBack_2_156(msg);
    runMarkedRedraws();
    // A lower bound rather than equality, as the model may hold titles beyond the generated ones.
    // The null test must stay first.
    if (!TitleInfoManage || TitleInfoManage->getTitleInfo().size() < static_cast<size_t>(titles) ||
        !TitleInfoManage->getCanGetTitle())
        state.SkipWithError("the model did not take the titles");
    state.counters["titles_ms"] = benchtiming::meanMicros(state, [&] {
                                      CallBack_2_156(msg);
                                      runMarkedRedraws();
                                  }) / 1000;
    titleHeadEffectHook() = nullptr;
}
BENCHMARK(BM_Title2_156)->Arg(100)->Arg(1000)->Arg(5000);

void BM_TitlePower(benchmark::State& state) {
    BenchScreen client;
    defineClientModules();
    for (const char* path : {"src/config/mydb_TitleManager_tbl", "src/Title/TitleInfo"}) require(path);
    if (CTitleInfo::titlePower(902001) <= 0) state.SkipWithError("title 902001 grants no power");
    // The sum gives the results a use, and DoNotOptimize below keeps the compiler from dropping
    // the calls.
    int64_t sum = 0;
    state.counters["power_us"] = benchtiming::meanMicros(state, [&] { sum += CTitleInfo::titlePower(902001); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_TitlePower);

void BM_ForeShowTick(benchmark::State& state) {
    BenchScreen client;
    defineClientModules();
    require(std::string(kScreenModules) + "events/4-24");
    addBenchMainRole(10);
    netData::stOANoticeInfo notice;
    for (int row : {101, 103, 107}) notice.add_infos(row);
    CallBack_28_235(notice);
    // A true result means the check is still waiting. Were it false, the loop below would measure
    // something other than a waiting tick.
    if (!foreShowCheckTick()) state.SkipWithError("the check does not wait");
    state.counters["tick_us"] = benchtiming::meanMicros(state, [&] { benchmark::DoNotOptimize(foreShowCheckTick()); });
}
BENCHMARK(BM_ForeShowTick);

}  // namespace
