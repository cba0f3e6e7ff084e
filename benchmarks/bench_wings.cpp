// The wing screens on a made-up world of 100 wings (five steps each) with a 5,000-row ascension
// table: the wing list opening with its 100 cards, one frame of the flip-in, one frame of the
// step-up panel's bless easing and pulse, and the ascension panel's refresh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/TableRows.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

// One ascension row is written per wing and level, so 100 wings times 50 levels gives the 5,000
// rows, with levels running from 0 to 49. The step table gets 100 times 5, or 500 rows.
constexpr int kWings = 100, kSteps = 5, kLevels = 50;

using benchdata::tableRow;

// Writes the two tables to a temporary folder, loads them through the client's own loader and
// marks the wings as owned. The destructor body runs before the members are destroyed, so the
// engine is still alive while the folder is being detached and deleted.
struct Setup {
    BenchEngine engine;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench-wings";

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        const std::filesystem::path config = dir / "res" / "config";
        std::filesystem::create_directories(config);
        std::string pets, ascension;
        bool p = true, a = true;
        for (int i = 0; i < kWings; ++i) {
            const int id = 60000 + i;
            for (int step = 1; step <= kSteps; ++step) {
                // The row key packs wing and step: wing 60003 at step 2 becomes 600032. Steps must
                // stay below 10, or the keys of neighbouring wings would collide.
                pets += tableRow(int64_t{id} * 10 + step,
                            "\"ID\": " + std::to_string(id) + ", \"StepLevel\": " + std::to_string(step) +
                                ", \"MaxStepLevel\": 5, \"Type\": 2, \"Name\": \"翼\", \"ATTR\": "
                                "\"[0,60];[1,40];[4,500];[20,250]\", \"CultAttr\": \"[0,100]\", "
                                "\"LevelUpClient\": \"[16000006,5|11102,3]\", \"MaxBless\": 1000, "
                                "\"UIModelID\": 7001, \"ModelID\": 7001, \"Model_Sword\": \"7001_30|1\", "
                                "\"SkillID\": \"[904121]\", \"nMaxYHLevel\": 50",
                            p);
            }
            for (int level = 0; level < kLevels; ++level) {
                // Here the level takes two digits, so wing 60003 at level 7 has key 6000307, and
                // kLevels may not exceed 100. The last row, level 49, names 50 as its next level,
                // for which no row is written.
                ascension += tableRow(int64_t{id} * 100 + level,
                                 "\"petid\": " + std::to_string(id) + ", \"yuHuaLevel\": " + std::to_string(level) +
                                     ", \"nextLevel\": " + std::to_string(level + 1) +
                                     ", \"strItem\": \"16000029-2|16000006-1|11102-1\", "
                                     "\"strAttr\": \"0-50|1-30|20-100\", \"nYuanbao\": 300",
                                 a);
            }
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // table is therefore complete on disk before loadDataTable runs.
        std::ofstream(config / "mydb_chongwu_tbl.json") << "{" << pets << "}";
        std::ofstream(config / "mydb_yuhua_tbl.json") << "{" << ascension << "}";
        // Must come before the loads below, because the generated tables exist only under dir. The
        // layouts are read from the source tree by full path instead.
        engine::files().setUpdateFolder(dir.string());
        declarePetTables();
        loadDataTable("mydb_chongwu_tbl");
        loadDataTable("mydb_yuhua_tbl");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/wings.json");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/title_cell.json");
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        // Puts each wing mid-progress: 500 of the 1000 bless points, and ascension level 20, which
        // has a row of its own and one after it.
        for (Pet_Data* wing : PetDataManage->getAllWingData()) {
            wing->isEmployed = true;
            wing->blessValue = 500;
            wing->yuhuaLev = 20;
        }
        Actor_Data role;
        role.Attribute->Level = 130;
        Player_AddPlayer(playerActorKey(5), role, true);
    }
    ~Setup() {
        // The file layer lets go of the folder first, so it is not left pointing at a deleted
        // directory.
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(dir);
    }
};

// Built on the first call and shared by the benchmarks in this file until the process exits.
// Whatever one run leaves open or changes is still there for the next.
Setup& setup() {
    static Setup s;
    return s;
}

// Requires setup() to have run, since front() on an empty list is undefined.
Pet_Data* firstWing() { return PetDataManage->getAllWingData().front(); }

void BM_WingListOpen100(benchmark::State& state) {
    setup();
    engine::Node* scene = engine::Director::instance().runningScene();
    const double ms = benchtiming::openMs(
        state,
        [&] {
            engine::Node* root = UI_WingMain(std::nullopt, nullptr);
            if (root && scene) scene->addChild(root);
            benchmark::DoNotOptimize(root);
        },
        [] { UI_WingMain(std::nullopt, nullptr); });
    if (!GetVisibleUI_WingMain()) state.SkipWithError("the wing list did not open");
    state.counters["open_ms"] = ms;
}
BENCHMARK(BM_WingListOpen100);

// Each step advances 0.3 s, so a list lives for five frames, or 1.5 s, before the next UI_WingMain
// call. The rebuild is left out of frame_ms only; the library's own time column still includes it.
void BM_WingEntryFlip(benchmark::State& state) {
    setup();
    engine::Node* scene = engine::Director::instance().runningScene();
    std::vector<double> us;
    int frame = 0;
    for (auto _ : state) {
        // A new list every few frames, untimed, so that every timed frame flips a card.
        if (frame++ % 5 == 0) {
            if (engine::Node* root = UI_WingMain(std::nullopt, nullptr); root && scene) scene->addChild(root);
        }
        us.push_back(benchtiming::micros([] { engine::Director::instance().stepFrame(0.3f); }));
    }
    // The samples are in microseconds, so a median of 2500 is reported as 2.5 ms.
    state.counters["frame_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_WingEntryFlip)->Iterations(100);

void BM_WingUpgradeFrame(benchmark::State& state) {
    setup();
    // The library may call this function several times while it settles on an iteration count, so
    // a panel from an earlier call can still be open.
    CloseUI_WingUpgradeNew();
    engine::Node* scene = engine::Director::instance().runningScene();
    if (engine::Node* root = UI_WingUpgradeNew(firstWing()); root && scene) scene->addChild(root);
    if (!GetVisibleUI_WingUpgradeNew()) state.SkipWithError("the step-up panel did not open");
    std::vector<double> us;
    // Calls the panel's frame function directly, without the director, so scene stepping and
    // drawing stay out of the figure.
    for (auto _ : state) us.push_back(benchtiming::micros([] { wingUpgradeFrame(); }));
    state.counters["frame_us"] = benchtiming::median(us);
}
BENCHMARK(BM_WingUpgradeFrame);

void BM_WingAscensionRefresh(benchmark::State& state) {
    setup();
    CloseUI_Wing_YH_Fly();
    engine::Node* scene = engine::Director::instance().runningScene();
    if (engine::Node* root = UI_Wing_YH_Fly(firstWing()); root && scene) scene->addChild(root);
    if (!GetVisibleUI_Wing_YH_Fly()) state.SkipWithError("the ascension panel did not open");
    std::vector<double> us;
    // The panel is built once and only the refresh is timed. The loop itself changes no wing data
    // between calls.
    for (auto _ : state) us.push_back(benchtiming::micros([] { UpdateUI_Wing_YH_Fly(); }));
    state.counters["refresh_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_WingAscensionRefresh);

}  // namespace
