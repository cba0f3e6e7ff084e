// The total activeness, the welfare hall and the treasure maps on the main thread, over the
// shipped sample tables grown with generated rows where a size is asked:
//
// - a 2-161 of 50, 200 and 800 tasks with the activeness screen open, and its redraw;
// - opening the activeness screen over 100 levels of which 30 are display levels;
// - a frame of the activeness screen with its carousel scrolling and the reward light turning;
// - opening the welfare hall on the sign-in tab of a 31-day month, every page embedded;
// - a 28-7 of five kinds with the hall open on the sign-in tab, and the redraw at the frame;
// - a 28-46 of 8, 32 and 128 daily-charge gifts with their tab shown, and the redraw;
// - a frame of the online countdown on its tab, and of the login lottery's spin;
// - one 0.05 s step of the dig bar;
// - opening the treasure-map screen with both spots known;
// - a 28-113 with the funds page and a 32-row reward list open, and the redraw.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "about_logic_5.pb.h"
#include "benchmarks/BenchFrames.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/Funds.h"
#include "client/activities/GiftList.h"
#include "client/activities/LoginLottery.h"
#include "client/activities/TotalActiveness.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/TreasureMap.h"
#include "client/activities/WelfareHall.h"
#include "client/activities/WelfareState.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/world/MapInfo.h"
#include "engine/input/Input.h"

using namespace client;

namespace {

// 2027-01-15 12:00:00 UTC: a day of a 31-day month.
constexpr double kMidJanuary = 1800014400.0;
// Generated tasks take the keys 50000, 50001 and so on, set by the key function in growTasks.
constexpr int64_t kFirstTask = 50000;
// The tag of the arrow that scrolls the activeness carousel, looked up in the screen's own layout.
constexpr int kForwardArrow = 5;
// These are 2^53 + 1 and 2^53 + 3, which a double cannot represent. If an id passed through
// floating point anywhere, it would be rounded and no longer match its item.
constexpr int64_t kOrdinaryItem = 9007199254740993, kAdvancedItem = 9007199254740995;

// The game scene of the wired client (its state resets between the benchmarks) with the main
// layouts, the item and message tables and the welfare tables, a main role with yuanbao, on
// the device's local clock set to UTC in mid-January.
struct Welfare : BenchGameScene {
    // Each count asks for one grown table, and zero leaves the shipped one as it is. The order is
    // fixed: the clock and the grown files come first, then the tables are loaded from them, and
    // the role comes last.
    explicit Welfare(int tasks = 0, int levels = 0, int fundRows = 0) {
        wireClient();
        // tzset makes the C library pick up the new TZ value. The setting holds for the whole
        // process, and without it the local day and month would depend on the machine running the
        // benchmark.
        setenv("TZ", "UTC", 1);
        tzset();
        clock.set(kMidJanuary);
        if (tasks > 0) growTasks(tasks);
        if (levels > 0) growLevels(levels);
        if (fundRows > 0) growFunds(fundRows);
        loadLayoutPart(2);
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl"}) require(path);
        // These loads must follow the grow calls above; a table loaded earlier would not contain
        // the generated rows.
        for (const char* table : {kRewardTable, kFundTable, kLotteryTable, kActivenessTable, kDailyActivityTable})
            loadDataTable(table);
        loadMapInfoTable();
        addBenchMainRole(60);
        Player_GetPlayers()->yb = 100000;
    }
    // Popups are closed before the screens they were opened from: the reward popup before the
    // activeness screen, the fund list before the hall. All of it happens before the base class
    // takes down the game scene.
    ~Welfare() {
        CloseUI_AllActivity_Reward();
        CloseUI_AcitivityInfo_All();
        CloseUI_FoudRewardInfo();
        CloseUI_Encouragement();
        CloseUI_Begin_WaBao();
        CloseUI_FindTreasure();
    }
    void growTasks(int n) {
        grown.growKeys(
            kDailyActivityTable, n,
            [](int64_t i) {
                // dwType is 1000 + i, the same formula totalInfo uses for its entries, so each
                // task in the message finds its row. For i = 7 the row has key 50007, type 1007,
                // level 8 and reward value 8.
                return nlohmann::json{{"dwType", 1000 + i},       {"dwAttach", 1 + i % 3},
                                      {"dwLevel", 1 + i % 90},    {"icon", "12001"},
                                      {"dwRewardVal", 5 + i % 4}, {"des", "活跃任务"},
                                      {"AllRewardVal", 5},        {"AddAchieved", "完成1次"}};
            },
            [](int64_t i) { return kFirstTask + i; });
    }
    // Levels 0 to n - 1, every third of the first 90 a display level of one of the three kinds.
    void growLevels(int n) {
        grown.growKeys(
            kActivenessTable, n,
            [](int64_t i) {
                // Display levels are the multiples of three from 3 to 90, thirty in all, and the
                // kinds rotate: level 3 is kind 1, level 6 is kind 2, level 9 is kind 0. The rest
                // get -1 and an empty model. Fewer than 91 levels would yield fewer than the 30
                // that BM_ActivenessOpen demands.
                const int kind = i % 3 == 0 && i > 0 && i <= 90 ? static_cast<int>(i / 3 % 3) : -1;
                const char* model = kind == 0 ? "10110-5" : kind == 1 ? "2" : kind == 2 ? "1" : "";
                // For i = 9 this gives needExp 900 and the attributes "0-109|1-59".
                return nlohmann::json{{"level", i},
                                      {"needExp", 100 * i},
                                      {"attribute", "0-" + std::to_string(100 + i) + "|1-" + std::to_string(50 + i)},
                                      {"reward", "10110-1|11107-1"},
                                      {"Displaytype", kind},
                                      {"displayModel", model},
                                      {"DisplayIcon", "hyd_lv03"},
                                      {"szDescption", "总活跃度达到" + std::to_string(i) + "级"},
                                      {"szDescption1", "可领取展示奖励"}};
            },
            [](int64_t i) { return i; });
    }
    void growFunds(int n) {
        grown.growKeys(
            kFundTable, n,
            [](int64_t i) {
                // Row i asks for i + 1 login days and is stored under key i + 1, while _Index
                // counts from 0. With 32 rows the conditions run from 1 to 32 days.
                return nlohmann::json{{"_Type", 0},
                                      {"_Index", i},
                                      {"_Condition", i + 1},
                                      {"text", "累计登录" + std::to_string(i + 1) + "天"},
                                      {"_PrizeItemStr", "9399999-10000|10110-1"}};
            },
            [](int64_t i) { return 1 + i; });
    }
    void push(engine::Node* root) {
        // A null root is skipped, but the two frames still run. They let a newly pushed screen
        // settle before anything is timed or looked up.
        if (root) PushUI(root);
        frames(2);
    }
    // Built before the constructor body, so the grow calls can use it, and destroyed after the
    // destructor body, so the grown files are still there while the screens close.
    benchdata::GrownTables grown{"welfare"};
};

netData::stHuoyueToatlInfo totalInfo(int tasks) {
    netData::stHuoyueToatlInfo m;
    m.set_ncurexp(250);
    m.set_level(2);
    // Types start at 1000 to match growTasks, and each third entry, beginning with the first, is
    // finished. With tasks = 0 the message carries just the experience and level, as the carousel
    // benchmarks need.
    for (int i = 0; i < tasks; ++i) {
        auto* info = m.add_actitakeninfo();
        info->set_type(static_cast<int32_t>(1000 + i));
        info->set_bfinish(i % 3 == 0);
    }
    return m;
}

netData::stIconPrizeUpdateMsg fiveKinds(uint32_t online) {
    netData::stIconPrizeUpdateMsg m;
    // One pair of bit masks per kind, sent as dwvalue1 and dwvalue2. The argument replaces just
    // the first mask of kind 0: 0b1 sets its lowest bit, while 0 leaves it empty for the countdown
    // benchmark.
    const uint32_t masks[5][2] = {{online, 0b1}, {0x3fff, 0x1fff}, {0b111, 0b1}, {0b1, 0}, {0b11, 0b1}};
    for (int type = 0; type < 5; ++type) {
        auto* info = m.add_infos();
        info->set_type(type);
        info->set_dwvalue1(masks[type][0]);
        info->set_dwvalue2(masks[type][1]);
    }
    m.set_daytimeonline(100);
    m.set_logindays(3);
    m.set_ybvalue(120);
    // Two days of 86,400 s before the fixture's clock, in step with the value 2 sent below. The
    // result, 1799841600, still fits in the 32-bit field.
    m.set_createtime(static_cast<int32_t>(kMidJanuary - 2 * 86400));
    m.set_createybdays(2);
    return m;
}

// Used where a screen offers a visibility test but no node: the timing helper wants a node, so the
// scene is returned to mean that the screen is open.
engine::Node* gameScene() { return native::GameDirector::getInstance().get_game_scene(); }

// A tap at the middle of a widget.
void tapNode(const engine::Node* widget) {
    // The widget must not be null; the caller tests it first.
    const engine::Size size = widget->getContentSize();
    engine::input().tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void BM_ActivenessTotal2_161(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Welfare w(n);
    const netData::stHuoyueToatlInfo msg = totalInfo(n);
    // Sent once before the screen opens, so it is built with its n tasks and the loop measures
    // updates of a filled screen.
    CallBack_2_161(msg);
    w.push(UI_AcitivityInfo_All());
    // The message and the screen's one redraw at the frame.
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
                                   // The handler is called directly with a ready message, so
                                   // neither parsing nor dispatch is in the figure. It marks the
                                   // screen for redraw, and runMarkedRedraws does that work now
                                   // instead of at the next frame; without it the drawing would be
                                   // missing. Dividing by 1000 turns microseconds into
                                   // milliseconds.
                                   CallBack_2_161(msg);
                                   runMarkedRedraws();
                               }) / 1000;
    // At least n tasks are required, not exactly n, because the table can hold shipped rows beside
    // the generated ones. An absent answer from the visibility call counts as closed.
    if (activenessState().tasks.size() < static_cast<size_t>(n) || !GetVisibleUI_AcitivityInfo_All().value_or(false))
        state.SkipWithError("the activeness screen did not take the tasks");
}
BENCHMARK(BM_ActivenessTotal2_161)->Arg(50)->Arg(200)->Arg(800);

void BM_ActivenessOpen(benchmark::State& state) {
    Welfare w(0, 100);
    CallBack_2_161(totalInfo(0));
    // The helper gets a way to open, a way to close and a lookup that returns null while the
    // screen is not visible. The plus sign turns the last lambda into a plain function pointer.
    timePushedScreen(state, w, [] { return UI_AcitivityInfo_All(); }, [] { CloseUI_AcitivityInfo_All(); },
                     +[]() -> engine::Node* { return GetVisibleUI_AcitivityInfo_All().value_or(false) ? gameScene() : nullptr; },
                     "the activeness screen did not open");
    // Confirms that the grown level table was the one in use, since growLevels(100) makes exactly
    // thirty display levels.
    if (activenessState().display.size() < 30) state.SkipWithError("fewer than 30 display levels");
}
BENCHMARK(BM_ActivenessOpen);

void BM_ActivenessFrame(benchmark::State& state) {
    Welfare w(0, 100);
    CallBack_2_161(totalInfo(0));
    // The same scene is timed before any screen is open. This baseline is subtracted at the end,
    // so the counter shows what the screen adds to a frame. It has to use the frame step of the
    // timed loop.
    const std::vector<double> bare = bareFrames(w, 1.0f / 60);
    engine::Node* root = UI_AcitivityInfo_All();
    w.push(root);
    // Pushed over the activeness screen, so its turning reward light is part of each timed frame.
    w.push(UI_AllActivity_Reward(3));
    engine::Node* forward = FindWidByTag(root, kForwardArrow, "活跃度界面03");
    std::vector<double> us;
    for (auto _ : state) {
        // An arrow starts a 0.5 s scroll: a new one every 30 frames, backwards at the end.
        if (us.size() % 30 == 0) {
            state.PauseTiming();
            // Near the end of the carousel another forward tap would have nothing to scroll to, so
            // the screen is closed and built again. root and forward must both be fetched anew, as
            // the old pointers belong to the closed screen.
            if (activenessState().page >= 10) {
                CloseUI_AcitivityInfo_All();
                root = UI_AcitivityInfo_All();
                w.push(root);
                forward = FindWidByTag(root, kForwardArrow, "活跃度界面03");
            }
            if (forward) tapNode(forward);
            state.ResumeTiming();
        }
        // Each frame is timed separately and collected. The pauses above keep the rebuild and tap
        // out of the library's own time, and this sample does not contain them either.
        us.push_back(benchtiming::micros([&] { w.frames(1); }));
    }
    if (!GetVisibleUI_AllActivity_Reward().value_or(false) || !forward) state.SkipWithError("the screen or its reward popup is missing");
    // Medians keep a few slow frames from moving the result. Noise can make the baseline the
    // larger of the two, so the difference is held at zero or above.
    state.counters["frame_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
}
BENCHMARK(BM_ActivenessFrame);

void BM_WelfareHallOpen(benchmark::State& state) {
    Welfare w;
    // The state arrives before the first open, because the hall's pages are drawn from it.
    CallBack_28_7(fiveKinds(0b1));
    timePushedScreen(state, w, [] { return UI_Encouragement(kTabSignIn, true); }, [] { CloseUI_Encouragement(); },
                     +[]() -> engine::Node* { return welfareHallOpen() ? gameScene() : nullptr; },
                     "the welfare hall did not open");
}
BENCHMARK(BM_WelfareHallOpen);

void BM_Welfare28_7(benchmark::State& state) {
    Welfare w;
    const netData::stIconPrizeUpdateMsg msg = fiveKinds(0b1);
    // The first message fills the state for opening the hall; the loop then sends the same one, so
    // the time is that of a refresh with unchanged data.
    CallBack_28_7(msg);
    w.push(UI_Encouragement(kTabSignIn, true));
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
                                   CallBack_28_7(msg);
                                   runMarkedRedraws();
                               }) / 1000;
    // The refresh must not have moved the hall to another tab, or the redraw measured would be
    // that of a different page.
    if (welfareCurrentTab() != kTabSignIn) state.SkipWithError("the hall is not on its sign-in tab");
}
BENCHMARK(BM_Welfare28_7);

void BM_GiftList28_46(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Welfare w;
    netData::stVipEverydayFull msg;
    for (int i = 0; i < n; ++i) {
        netData::VipRewardItem* row = msg.add_infos();
        // The states cycle through -1, 0 and 1, and the indexes run downwards from n to 1, so the
        // rows arrive in reverse order. With n = 8 the first row is state -1, index 8, and the
        // last is state 0, index 1.
        row->set_btstate(i % 3 - 1);
        row->set_byindex(n - i);
        row->set_byrmb(6 * (i + 1));
        // Two items per gift, so 128 gifts bring 256 item entries.
        for (uint32_t id : {10110u, 10016u}) {
            auto* item = row->add_iteminfos();
            item->set_id(id);
            item->set_num(1 + static_cast<uint32_t>(i % 5));
        }
    }
    CallBack_28_7(fiveKinds(0b1));
    // Both messages come before the hall opens: the first fills the general welfare state, the
    // second the gifts of the tab shown.
    CallBack_28_46(msg);
    w.push(UI_Encouragement(kTabDailyCharge, true));
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
                                   CallBack_28_46(msg);
                                   runMarkedRedraws();
                               }) / 1000;
    // Here the count must match exactly, because the rows come from the message alone and a
    // repeated message must replace them, not add to them.
    if (welfareState().chargeRows.size() != static_cast<size_t>(n) || welfareCurrentTab() != kTabDailyCharge)
        state.SkipWithError("the daily-charge tab does not show the gifts");
}
BENCHMARK(BM_GiftList28_46)->Arg(8)->Arg(32)->Arg(128);

void BM_OnlineCountdownFrame(benchmark::State& state) {
    Welfare w;
    // Measured with one-second frames like the loop below; a baseline at another step would not be
    // comparable.
    const std::vector<double> bare = bareFrames(w, 1.0f);
    // Nothing reached: the countdown runs to the first online gift.
    CallBack_28_7(fiveKinds(0));
    w.push(UI_Encouragement(kTabOnline, true));
    std::vector<double> us;
    for (auto _ : state) {
        // A frame of a full second makes the countdown move on each one, so the samples include
        // its text update and not idle frames.
        us.push_back(benchtiming::micros([&] { engine::Director::instance().runFrames(1, 1.0f, &w.clock); }));
        // After 50 simulated seconds the same message is sent again, which starts the countdown
        // over before it can run out and leave the remaining frames without work.
        if (us.size() % 50 == 0) {
            state.PauseTiming();
            CallBack_28_7(fiveKinds(0));
            state.ResumeTiming();
        }
    }
    // A timer id of zero would mean that no countdown was running and the frames measured nothing
    // of it.
    if (giftPageState().timer == 0) state.SkipWithError("the online countdown does not run");
    state.counters["frame_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
}
BENCHMARK(BM_OnlineCountdownFrame);

void BM_LoginLotterySpinFrame(benchmark::State& state) {
    Welfare w;
    const std::vector<double> bare = bareFrames(w, 1.0f / 60);
    netData::stQueryLoginHasPrizeInfo info;
    info.set_isopen(1);
    info.set_totaldays(7);
    info.set_index(1);
    // The tab is opened with code 3, and the code is set to 0 afterwards for the messages that
    // start the spins.
    info.set_thecode(3);
    info.set_starttime(static_cast<int32_t>(kMidJanuary));
    CallBack_28_218(info);
    w.push(UI_Encouragement(kTabLottery, true));
    info.set_thecode(0);
    std::vector<double> us;
    bool spun = false;
    for (auto _ : state) {
        // A spin lasts 37 frames: a new one every 30.
        if (us.size() % 30 == 0) {
            state.PauseTiming();
            // Moves the result along with each spin: frame 0 gives 1, frame 30 gives 2, and frame
            // 210 is back at 1, so the index stays within the seven days.
            info.set_index(1 + static_cast<int32_t>(us.size() / 30 % 7));
            CallBack_28_218(info);
            // Noted right after the message, while the spin is fresh. Reading the timer after the
            // loop would depend on where the last spin happened to stop.
            spun = spun || loginLotteryState().spinTimer != 0;
            state.ResumeTiming();
        }
        us.push_back(benchtiming::micros([&] { w.frames(1); }));
    }
    if (!spun) state.SkipWithError("the lottery did not spin");
    state.counters["frame_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
}
BENCHMARK(BM_LoginLotterySpinFrame);

void BM_DigTick(benchmark::State& state) {
    Welfare w;
    const std::vector<double> bare = bareFrames(w, 0.05f);
    // Closing first makes this usable both for the initial dig and for the restarts, so two dig
    // screens are never stacked.
    auto open = [&w] {
        CloseUI_Begin_WaBao();
        w.push(UI_Begin_WaBao(kOrdinaryMap, 1));
    };
    open();
    std::vector<double> us;
    for (auto _ : state) {
        // The bar is full after 100 steps: a new dig every 90.
        if (!us.empty() && us.size() % 90 == 0) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
        // One frame of 0.05 s matches one step of the bar, and the baseline above was taken with
        // the same step.
        us.push_back(benchtiming::micros([&] { engine::Director::instance().runFrames(1, 0.05f, &w.clock); }));
    }
    if (!getBeginWaBaoNode()) state.SkipWithError("the dig screen is not open");
    state.counters["tick_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
}
BENCHMARK(BM_DigTick);

void BM_TreasureMapOpen(benchmark::State& state) {
    Welfare w;
    const std::pair<int64_t, int64_t> maps[] = {{kOrdinaryItem, kOrdinaryMap}, {kAdvancedItem, kAdvancedMap}};
    for (auto [id, templateId] : maps) {
        // The maps are put into the store directly, without an item message. Item_Create returns a
        // reference, so the location and count set here change the stored item.
        Item_Data& item = Item_Create(id, templateId);
        item.btLocation = LOC.BAG;
        item.dwCount = 3;
    }
    // One open and close before the timing, while no spot is known yet; the messages below then
    // supply both spots for the timed opens.
    w.push(UI_FindTreasure());
    CloseUI_FindTreasure();
    for (auto [id, templateId] : maps) {
        netData::stSendTreasureInfo m;
        // Despite its name this field takes the item id, not the template id. It is one of the ids
        // above 2^53, so the spot is stored just if the id survives unrounded.
        m.set_tempid(id);
        m.set_nmapid(1004);
        m.set_nx(30);
        m.set_ny(40);
        CallBack_28_32(m);
    }
    timePushedScreen(state, w, [] { return UI_FindTreasure(); }, [] { CloseUI_FindTreasure(); },
                     getFindTreasureNode, "the treasure-map screen did not open");
    // Both entries must have reached state 1, or the timed screen was drawn without its spots.
    if (getWaBao()[0].state != 1 || getWaBao()[1].state != 1) state.SkipWithError("the spots are not known");
}
BENCHMARK(BM_TreasureMapOpen);

void BM_Fund28_113(benchmark::State& state) {
    Welfare w(0, 0, 32);
    netData::stFondInfo msg;
    msg.set_logindays(12);
    // Each row is type, gotvalue and got. 0b1011 has bits 0, 1 and 3 set, so the first fund's list
    // mixes set and unset entries. With 12 login days, the conditions of the first 12 of the 32
    // rows are met.
    const int64_t fund[2][3] = {{0, 0b1011, 1}, {1, 0b1, 1}};
    for (const auto& f : fund) {
        auto* info = msg.add_infos();
        info->set_type(static_cast<int32_t>(f[0]));
        info->set_gotvalue(static_cast<int32_t>(f[1]));
        info->set_yb(100);
        info->set_got(static_cast<int32_t>(f[2]));
    }
    CallBack_28_113(msg);
    w.push(UI_Encouragement(kTabFunds, true));
    // The list takes its fund and day count from the client state, so the message has to be
    // handled before this call. It lies over the funds page, and the redraw in the loop covers
    // both.
    w.push(UI_FoudRewardInfo(loginFund(), fundLoginDays()));
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
                                   CallBack_28_113(msg);
                                   runMarkedRedraws();
                               }) / 1000;
    // Both must still be open at the end; if a message had closed the list or switched the tab,
    // the redraw would have been cheaper than the one named here.
    if (!GetVisibleUI_FoudRewardInfo().value_or(false) || welfareCurrentTab() != kTabFunds)
        state.SkipWithError("the funds page or its reward list is not open");
}
BENCHMARK(BM_Fund28_113);

}  // namespace
