// The NPC quest dialog's cost on the shipped data, on the main thread, in milliseconds: opening
// the hand-in dialog of a main-line quest with four item rewards, experience and gold (its
// layout, NPC, text, reward cells and countdown). The pictures are in the cache, as after the
// first opening of a run; closing is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

struct Dialogs : BenchScreen {
    Dialogs() {
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_questinfo_tbl",
                                 "src/config/mydb_npcgen_tbl", "src/config/mydb_String_tbl",
                                 "src/Main/PackageInfo", "src/Main/Item"}) {
            require(path);
        }
        addBenchMainRole(60);
    }
    ~Dialogs() { resetNpcQuestDialog(); }
};

void BM_NpcQuestDialogOpen(benchmark::State& state) {
    Dialogs dialogs;
    const QuestDialogMsg msg{.Fun = "Quest_Finish", .ID = 949002, .questId = 4901,
                             .Content = "少侠辛苦了，这些药材你收好，路上用得着。"};
    auto open = [&] {
        if (engine::Node* root = UI_New_Mission_Reward(msg, MissionComplete)) {
            dialogs.scene->addChild(root);
        }
    };
    open();
    CloseUI_New_Mission_Reward();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_New_Mission_Reward);
    open();
    if (getReWardIconID().size() != 6) state.SkipWithError("the dialog did not show its six rewards");
}
BENCHMARK(BM_NpcQuestDialogOpen)->Unit(benchmark::kMillisecond);

}  // namespace
