// The daily activity list and the world events on the main thread, over the shipped sample
// tables grown with generated rows where a size is asked:
//
// - opening the daily activity list over 50, 200 and 800 entries;
// - a day-activity snapshot (9-49) of 16, 64 and 256 entries with the list open on its timed tab;
// - an activeness message (9-46) of 50, 200 and 800 counts with the list open, one changed
//   count (9-47), and a 9-47 of 200 and of 100,000 entries over the 200 entries' ids;
// - one 0.5 s countdown tick of the timed tab over 10, 50 and 200 counting cells;
// - one next opening over seven listed days of twelve windows;
// - a damage ranking (2-104) of 20, 100, 500 and 100,000 players into the open battle panel,
//   and a points ranking (28-60) of 100 and 100,000 (both keep and draw their first 100 lines);
// - one countdown tick of the demon turmoil's panel with its boss notice;
// - bursts of 1,000 copies against one, each with the frame's redraw: a ranking of 100 lines
//   into the open battle panel (2-104, and 28-60 with its countdown), and the activeness
//   messages with the list open on its daily tab (9-46 of 200 counts, 9-47 of one);
// - the carnival's switch over 50 level brackets, its panel open on the bracket's map.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <vector>
#include <nlohmann/json.hpp>

#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "benchmarks/BenchBursts.h"
#include "benchmarks/BenchFrames.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/activities/ActivityMsg.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/ActivityTime.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityRows.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/activities/WorldBattle.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Modules.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"

using namespace client;

namespace {

// Tuesday 2023-11-14 10:00 UTC: the demon turmoil (index 9) opens at 12:00.
constexpr double kTuesday10 = 1699956000.0;
constexpr int64_t kFirstEntry = 60000;
constexpr int kTurmoil = 9, kTurmoilMap = 9103;

// The game scene of the wired client (its state resets between the benchmarks) with the main
// layouts, the item and message tables and the day-activity tables, a main role at level 60,
// on the device's local clock set to UTC; the daily activity table grown to `entries` rows of
// the three tabs (or of the timed tab only), the level brackets to `brackets`.
struct DayActivities : BenchGameScene {
    explicit DayActivities(int entries = 0, bool timedOnly = false, int brackets = 0) {
        wireClient();
        setenv("TZ", "UTC", 1);
        tzset();
        clock.set(kTuesday10);
        if (entries > 0) growEntries(entries, timedOnly);
        if (brackets > 0) growBrackets(brackets);
        loadLayoutPart(2);
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl"}) require(path);
        for (const char* table : {kDailyActivityTable, kDayActivityInfoTable, kDailyRewardTable, kKillSpreeTable,
                                  "mydb_VipConfig_tbl", "mydb_Global_tbl"})
            loadDataTable(table);
        loadEffectAniTable();
        loadMapInfoTable();
        addBenchMainRole(60);
        // The demon turmoil closed: the timed tab counts down to its opening.
        replaceDayActivities({{kTurmoil, false, 0}});
    }
    ~DayActivities() {
        CloseUI_ActBattleView();
        CloseUI_Carnival_Kill2();
        CloseUI_AcitivityInfo();
    }
    void growEntries(int n, bool timedOnly) {
        grown.grow(
            kDailyActivityTable, n,
            [timedOnly](int64_t i) {
                const int tab = timedOnly ? 3 : static_cast<int>(1 + i % 3);
                nlohmann::json row{{"dwAttach", tab},       {"des", "活动" + std::to_string(i)},
                                   {"dwLevel", 1 + i % 50}, {"dwType", tab == 3 ? 25 : 16},
                                   {"ShowTimes", 1},        {"dwDoneVal", 5},
                                   {"dwRewardVal", 2},      {"icon", "12001"},
                                   {"dwTime", "每天 12:00-12:30"}, {"ReadMe", "说明"},
                                   {"dwFightScore", 0}};
                if (tab == 3) row["timeHuodong"] = kTurmoil;
                return row;
            },
            kFirstEntry);
    }
    void growBrackets(int n) {
        grown.growKeys(
            kKillSpreeTable, n,
            [](int64_t i) {
                return nlohmann::json{{"downLv", 2 * i}, {"upLv", 2 * i + 1}, {"mapId", 9201 + i % 3},
                                      {"awardScore", 10 + i}};
            },
            [](int64_t i) { return 1 + i; });
    }
    void push(engine::Node* root) {
        if (root) PushUI(root);
        frames(12);
    }
    benchdata::GrownTables grown{"day-activities"};
};

engine::Node* gameScene() { return native::GameDirector::getInstance().get_game_scene(); }

engine::Node* listRoot() { return GetVisibleUI_AcitivityInfo().value_or(false) ? gameScene() : nullptr; }

netData::stSendHuoYueDuInfo counts(int n, int times) {
    netData::stSendHuoYueDuInfo m;
    for (const DataRow* row : dailyActivityRows()) {
        if (m.huoyueduinfo_size() >= n) break;
        auto* info = m.add_huoyueduinfo();
        info->set_nid(static_cast<int32_t>(row->id));
        info->set_ncomnums(times);
    }
    m.set_nrewardlog(1);
    return m;
}

void BM_DailyListOpen(benchmark::State& state) {
    DayActivities d(static_cast<int>(state.range(0)));
    timePushedScreen(state, d, [] { return UI_AcitivityInfo(kActivityTabInstances); }, [] { CloseUI_AcitivityInfo(); },
                     listRoot, "the daily activity list did not open");
}
BENCHMARK(BM_DailyListOpen)->Arg(50)->Arg(200)->Arg(800);

void BM_DayActivity9_49(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DayActivities d;
    d.push(UI_AcitivityInfo(kActivityTabTimed));
    netData::stSendDayActivitys msg;
    for (int i = 0; i < n; ++i) {
        auto* a = msg.add__activity();
        a->set__index(i == 0 ? kTurmoil : 100 + i);
        a->set__isopen(i % 2 == 1);
        a->set__entertime(0);
    }
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
        CallBack_9_49(msg);
        runMarkedRedraws();
    }) / 1000;
    if (g_DayActivityState().size() != static_cast<size_t>(n) || currentActivityTab() != kActivityTabTimed)
        state.SkipWithError("the snapshot did not replace the day activities");
}
BENCHMARK(BM_DayActivity9_49)->Arg(16)->Arg(64)->Arg(256);

void BM_Activeness9_46(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DayActivities d(n);
    d.push(UI_AcitivityInfo(kActivityTabDaily));
    const netData::stSendHuoYueDuInfo msg = counts(n, 2);
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
        CallBack_9_46(msg);
        runMarkedRedraws();
    }) / 1000;
    if (g_GetHuoyueNums().size() < static_cast<size_t>(n) || currentActivityTab() != kActivityTabDaily)
        state.SkipWithError("the list did not take the counts");
}
BENCHMARK(BM_Activeness9_46)->Arg(50)->Arg(200)->Arg(800);

void BM_Activeness9_47(benchmark::State& state) {
    DayActivities d(200);
    CallBack_9_46(counts(200, 0));
    d.push(UI_AcitivityInfo(kActivityTabDaily));
    netData::stFreshHuoYueDuInfo msg;
    auto* info = msg.add_huoyueduinfo();
    const DataRow* daily = nullptr;
    for (const DataRow* row : dailyActivityRows())
        if (row->integer("dwAttach") == kActivityTabDaily) {
            daily = row;
            break;
        }
    info->set_nid(daily ? static_cast<int32_t>(daily->id) : 0);
    info->set_ncomnums(1);
    msg.set_nrewardlog(1);
    state.counters["msg_us"] = benchtiming::meanMicros(state, [&] {
        CallBack_9_47(msg);
        runMarkedRedraws();
    });
    if (!daily || g_GetHuoyueNums().empty()) state.SkipWithError("no daily entry took the count");
}
BENCHMARK(BM_Activeness9_47);

// A 9-47 of `n` entries naming the 200 entries' ids in turn, with the list open on its daily
// tab: each id's visited date is read once and its cell drawn once, however often it comes.
void BM_Activeness9_47Entries(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DayActivities d(200);
    CallBack_9_46(counts(200, 0));
    d.push(UI_AcitivityInfo(kActivityTabDaily));
    std::vector<int32_t> ids;
    for (const DataRow* row : dailyActivityRows()) ids.push_back(static_cast<int32_t>(row->id));
    netData::stFreshHuoYueDuInfo msg;
    for (int i = 0; i < n && !ids.empty(); ++i) {
        auto* info = msg.add_huoyueduinfo();
        info->set_nid(ids[static_cast<size_t>(i) % ids.size()]);
        info->set_ncomnums(1 + i % 3);
    }
    msg.set_nrewardlog(1);
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
        CallBack_9_47(msg);
        runMarkedRedraws();
    }) / 1000;
    if (ids.size() < 200 || g_GetHuoyueNums().empty()) state.SkipWithError("the entries did not take the counts");
}
BENCHMARK(BM_Activeness9_47Entries)->Arg(200)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LimitTimeTick(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    DayActivities d(cells, true);
    const std::vector<double> bare = bareFrames(d, 0.5f);
    d.push(UI_AcitivityInfo(kActivityTabTimed));
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { engine::Director::instance().runFrames(1, 0.5f, &d.clock); }));
    state.counters["tick_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
    if (!limitTimeLeft(1, 1)) state.SkipWithError("the timed tab counts nothing down");
}
BENCHMARK(BM_LimitTimeTick)->Arg(10)->Arg(50)->Arg(200);

void BM_NextOpening(benchmark::State& state) {
    setenv("TZ", "UTC", 1);
    tzset();
    std::string windows;
    for (int w = 0; w < 12; ++w) {
        const int begin = 3600 + w * 6000;
        windows += (w ? "," : "") + std::to_string(begin) + "/" + std::to_string(begin + 1800);
    }
    const ActivitySchedule schedule = readActivitySchedule("1,2,3,4,5,6,0", windows);
    // Late in the day, past the last window: the search goes on to the next listed day.
    const int64_t now = static_cast<int64_t>(kTuesday10) + 13 * 3600;
    std::optional<int64_t> next;
    state.counters["next_us"] = benchtiming::meanMicros(state, [&] {
        next = nextActivityOpening(schedule, now);
        benchmark::DoNotOptimize(next);
    });
    if (!next || schedule.windows.size() != 12) state.SkipWithError("no next opening");
}
BENCHMARK(BM_NextOpening);

void BM_ActBattleRank2_104(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DayActivities d;
    GameScene_SetNowMapID(kTurmoilMap);
    d.push(UI_ActBattleView(kTurmoil));
    netData::stBossRoomRank msg;
    msg.set_myrankno(2);
    msg.mutable_myinfo()->set_szname("Player-1");
    msg.mutable_myinfo()->set_damage(5000);
    for (int i = 0; i < n; ++i) {
        auto* p = msg.add_playersinfo();
        p->set_szname(i == 1 ? "Player-1" : "player" + std::to_string(i));
        p->set_damage(100000 - i);
    }
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
        CallBack_2_104(msg);
        runMarkedRedraws();
    }) / 1000;
    if (!GetVisibleUI_ActBattleView().value_or(false)) state.SkipWithError("the battle panel is not open");
}
BENCHMARK(BM_ActBattleRank2_104)->Arg(20)->Arg(100)->Arg(500)->Arg(100000);

void BM_ActBattleRank28_60(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DayActivities d;
    GameScene_SetNowMapID(1001);
    d.push(UI_ActBattleView(2));
    netData::stJSBattleInfo msg;
    msg.set__mypoint(5000);
    msg.set_lefttime(600);
    // Points in rising order, so the sort moves every line; the own line in the middle.
    for (int i = 0; i < n; ++i) {
        auto* e = msg.add_infos();
        e->set_szname(i == n / 2 ? "Player-1" : "player" + std::to_string(i));
        e->set__point(i);
    }
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
        CallBack_28_60(msg);
        runMarkedRedraws();
    }) / 1000;
    if (!GetVisibleUI_ActBattleView().value_or(false)) state.SkipWithError("the battle panel is not open");
}
BENCHMARK(BM_ActBattleRank28_60)->Arg(100)->Arg(100000);

void BM_ActBattleTick(benchmark::State& state) {
    DayActivities d;
    const std::vector<double> bare = bareFrames(d, 1.0f);
    GameScene_SetNowMapID(kTurmoilMap);
    d.push(UI_ActBattleView(kTurmoil));
    std::vector<double> us;
    for (auto _ : state) {
        // The boss notice shows for the first 30 s: a fresh countdown every 20 ticks.
        if (us.size() % 20 == 0) {
            state.PauseTiming();
            UpdateTimeMonster(895, 10, 20);
            state.ResumeTiming();
        }
        us.push_back(benchtiming::micros([&] { engine::Director::instance().runFrames(1, 1.0f, &d.clock); }));
    }
    state.counters["tick_us"] = std::max(0.0, benchtiming::median(us) - benchtiming::median(bare));
    if (actBattleKind() != kTurmoil) state.SkipWithError("the battle panel is not open");
}
BENCHMARK(BM_ActBattleTick);

// A ranking of 100 lines, 1,000 times in a frame, into the open panel: the turmoil's damage
// ranking (2-104) or the spirit-stone contest's points with its countdown (28-60).
void BM_ActBattleBurst(benchmark::State& state) {
    const bool points = state.range(0) == 60;
    DayActivities d;
    GameScene_SetNowMapID(points ? 1001 : kTurmoilMap);
    d.push(UI_ActBattleView(points ? 2 : kTurmoil));
    netData::stBossRoomRank boss;
    netData::stJSBattleInfo contest;
    contest.set__mypoint(5000);
    contest.set_lefttime(600);
    for (int i = 0; i < 100; ++i) {
        auto* p = boss.add_playersinfo();
        p->set_szname("player" + std::to_string(i));
        p->set_damage(100000 - i);
        auto* e = contest.add_infos();
        e->set_szname("player" + std::to_string(i));
        e->set__point(100000 - i);
    }
    benchbursts::burstCounters(state, [&] {
        if (points) {
            CallBack_28_60(contest);
        } else {
            CallBack_2_104(boss);
        }
    });
    if (!GetVisibleUI_ActBattleView().value_or(false)) state.SkipWithError("the battle panel is not open");
}
BENCHMARK(BM_ActBattleBurst)->Arg(104)->Arg(60);

// The activeness messages 1,000 times in a frame with the list open on its daily tab: the full
// counts of 200 entries (9-46) or the change of one (9-47).
void BM_ActivenessBurst(benchmark::State& state) {
    const bool full = state.range(0) == 46;
    DayActivities d(200);
    CallBack_9_46(counts(200, 0));
    d.push(UI_AcitivityInfo(kActivityTabDaily));
    const netData::stSendHuoYueDuInfo all = counts(200, 1);
    netData::stFreshHuoYueDuInfo change;
    for (const DataRow* row : dailyActivityRows()) {
        if (row->integer("dwAttach") != kActivityTabDaily) continue;
        auto* info = change.add_huoyueduinfo();
        info->set_nid(static_cast<int32_t>(row->id));
        info->set_ncomnums(1);
        break;
    }
    benchbursts::burstCounters(state, [&] {
        if (full) {
            CallBack_9_46(all);
        } else {
            CallBack_9_47(change);
        }
    });
    if (change.huoyueduinfo_size() == 0 || currentActivityTab() != kActivityTabDaily)
        state.SkipWithError("the list does not show a daily entry");
}
BENCHMARK(BM_ActivenessBurst)->Arg(46)->Arg(47);

void BM_CarnivalKillSwitch(benchmark::State& state) {
    DayActivities d(0, false, 50);
    GameScene_SetNowMapID(9201);
    replaceDayActivities({{kTurmoil, false, 0}, {6, true, 0}});
    g_CarnivalKill(true);
    d.frames(2);
    state.counters["switch_us"] = benchtiming::meanMicros(state, [] { g_CarnivalKill(true); });
    if (!GetVisibleUI_Carnival_Kill2().value_or(false)) state.SkipWithError("the carnival panel is not open");
}
BENCHMARK(BM_CarnivalKillSwitch);

}  // namespace
