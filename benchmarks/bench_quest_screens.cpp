// The quest log's cost on the shipped data, on the main thread: opening it with 50 tracked
// quests of every kind (the detail and rewards of the last main-line quest, the main tab's rows
// handed to the list, the first row made), in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/StateReset.h"
#include "client/quests/MissionMain.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

constexpr int kTracked = 50;

struct QuestLog : BenchScreen {
    QuestLog() {
        declareQuestTables();
        for (const char* table :
             {"mydb_questinfo_tbl", "mydb_npcgen_tbl", "mydb_String_tbl", "mydb_Sse_tbl",
              "mydb_GuideQuest_tbl", "mydb_questclaninfo_tbl", "mydb_rolllife_quest_tbl",
              "wx2_mydb_monster_tbl", "mydb_map_area_tbl"}) {
            loadDataTable(table);
        }
        addBenchMainRole(60);
        std::vector<Mission_Track_Data>& list = getMissionTotal();
        for (int i = 0; i < kTracked; ++i) {
            Mission_Track_Data e;
            e.MissionCategory = i % 10 == 0 ? MainLine : (i % 2 == 0 ? BraLine : RewardLine);
            e.dwID = 108;
            e.nQuestId = e.MissionCategory == BraLine ? 1301 : 1;
            e.MissionTargetType = 1;
            e.ShouldMonsterNum = 5;
            e.EnableTransform = 1;
            e.dwQuestDesc = 913006;
            list.push_back(e);
        }
        open();
        CloseUI_MissionMain();
        engine::textureCache().waitIdle();
    }
    ~QuestLog() {
        CloseUI_MissionMain();
    }
    void open() {
        if (engine::Node* root = UI_MissionMain()) {
            scene->addChild(root);
            // The list makes its first row on its first frame.
            engine::Director::instance().runFrames(1, 1.0f / 60, &clock);
        }
    }
};

void BM_QuestLogOpen(benchmark::State& state) {
    QuestLog log;
    state.counters["open_ms"] = benchtiming::openMs(
        state, [&] { log.open(); }, CloseUI_MissionMain);
}
BENCHMARK(BM_QuestLogOpen)->Unit(benchmark::kMillisecond);

}  // namespace
