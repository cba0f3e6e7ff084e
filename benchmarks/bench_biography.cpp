// The biography list's cost on the main thread, in milliseconds: opening the list of 30
// biographies (four memoir quests each, the current one in biography 15) and running the
// frames that make the cards that fit, as after the first opening of a run (the card template
// is loaded and the pictures are in the cache). Closing is not timed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/StateReset.h"
#include "client/quests/BiographyData.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/QuestTables.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

constexpr int kBiographies = 30;
constexpr int kQuestsEach = 4;
// The rows a horizontal list of cards 202 wide keeps in its 860: those that fit plus three.
constexpr int kCardFrames = 8;

struct Line : BenchScreen {
    std::filesystem::path update = std::filesystem::temp_directory_path() /
                                   ("bench-biography-" + std::to_string(getpid()));

    Line() {
        std::filesystem::create_directories(update / "res" / "config");
        writeTables();
        engine::files().setUpdateFolder(update.string());
        declareQuestTables();
        for (const char* t : {"mydb_zhuanji_tbl", "mydb_MemoirQuest_tbl", "mydb_String_tbl"}) {
            loadDataTable(t);
        }
        Biography_RegisterMsg();
        netData::stSendMemoirQuestInfo report;
        netData::stMemoirQuestInfo* current = report.add_info();
        current->set_nquestid(15 * 100 + 2);
        current->set_btqueststate(1);
        BiographyInfoManage()->syncData(report.info());
    }
    ~Line() {
        CloseUI_Biography();
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(update);
    }

    void writeTables() const {
        std::ofstream biographies(update / "res" / "config" / "mydb_zhuanji_tbl.json");
        std::ofstream quests(update / "res" / "config" / "mydb_MemoirQuest_tbl.json");
        biographies << "{";
        quests << "{";
        for (int b = 1; b <= kBiographies; ++b) {
            biographies << (b > 1 ? "," : "") << "\"" << b << "\": {\"BiographyName\": \"传记" << b
                        << "\", \"NPCpicture\": \"zjn_0" << (b % 6 + 1)
                        << "\", \"Condition\": \"</F0,20,246-208-162-255,noneF/>达到"
                        << b * 5 << "级开启\", \"Award\": \"称号\", \"Story\": 0}";
            for (int q = 1; q <= kQuestsEach; ++q) {
                quests << (b > 1 || q > 1 ? "," : "") << "\"" << b * 100 + q
                       << "\": {\"Attribution\": " << b << ", \"dwQuestName\": 0}";
            }
        }
        biographies << "}";
        quests << "}";
    }

    void open() {
        scene->addChild(UI_Biography());
        engine::Director::instance().runFrames(kCardFrames, 1.0f / 60, &clock);
    }
};

void BM_BiographyListOpen30(benchmark::State& state) {
    Line line;
    line.open();
    CloseUI_Biography();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(
        state, [&] { line.open(); }, CloseUI_Biography);
    line.open();
    if (!UI_BiographyCell(kCardFrames - 1, false)) state.SkipWithError("the cards were not made");
}
BENCHMARK(BM_BiographyListOpen30)->Unit(benchmark::kMillisecond);

}  // namespace
