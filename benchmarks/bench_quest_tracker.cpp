// The HUD quest tracker headless on the virtual clock: Change_Mission_UI with 20 tracked
// entries of every kind (the tracker copy replaced and the list rebuilt), in milliseconds at
// the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "benchmarks/BenchWorld.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;
// The flow is one untimed build of world, tables and screen, then a fixed number of rebuilds over
// the same tracked list.
constexpr int kMap = 1004;
constexpr int kEntries = 20;

// Categories cycle through 0 to 5, so 0 and 1 occur four times and the others three. Progress runs
// from 0 to 4 of 5, which leaves every count short of its target.
std::vector<Mission_Track_Data> trackedEntries() {
    std::vector<Mission_Track_Data> list;
    for (int i = 0; i < kEntries; ++i) {
        Mission_Track_Data e;
        e.MissionCategory = i % 6;
        e.dwID = 108;
        e.MissionTargetType = 1;
        e.NowMonsterNum = i % 5;
        e.ShouldMonsterNum = 5;
        e.nQuestId = e.MissionCategory == BraLine ? 1301 : 5001;
        e.monId = 1404;
        e.QuestState = 1;
        e.byQuestStatus = 1;
        list.push_back(e);
    }
    return list;
}

void BM_TrackerRebuild20(benchmark::State& state) {
    BenchWorld w(kMap, 20, 40);
    loadLayoutPart(2);
    for (const char* t : {"mydb_npcgen_tbl", "wx2_mydb_monster_tbl", "mydb_questinfo_tbl",
                          "mydb_String_tbl", "mydb_GuideQuest_tbl", "mydb_Sse_tbl",
                          "mydb_FunctionOpen_tbl"}) {
        loadDataTable(t);
    }
    native::GameDirector::getInstance().run_game_scene();
    PushUI(UI_UI_Mission_List());
    // The accessor returns a reference, so this replaces the whole tracked list that
    // Change_Mission_UI works from.
    getMissionTotal() = trackedEntries();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = WallClock::now();
        Change_Mission_UI();
        ms.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        // The sample is already stored; pausing keeps the eight frames between two rebuilds out of
        // the library's time as well.
        state.PauseTiming();
        for (int f = 0; f < 8; ++f) w.frame();
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    // With 200 sorted samples this takes index 100, the upper of the two middle values. No samples
    // give 0.
    state.counters["rebuild_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["tracker_built"] = getMissionListNode() != nullptr;
}
// The fixed count bounds the extra work to 1,600 frames.
BENCHMARK(BM_TrackerRebuild20)->Iterations(200);

}  // namespace
