// The rune words' costs on the main thread:
//
// - the rune page opened on 50 rune words with 100 runes in the bag (holes, attribute panel of
//   the totals of 49 activated words, the bag grid of 100 cells);
// - a 2-35 with the page open at the current word 50, its holes filled and emptied in turn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/app/Wiring.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/gems/RuneScreens.h"
#include "client/gems/RuneWords.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"

using namespace client;

namespace {

// The table size, the current word sent in each 2-35 and the word the page is opened on all come
// from this number, so they change together.
constexpr int kWords = 50;
// The sample runes are ten consecutive ids, 2180001 to 2180010; the code reaches them as this id
// plus a remainder of ten.
constexpr int64_t kFirstRune = 2180001;

// The rune word table grown to 50 rows (11 to 50 needing the ten sample runes in turn), each
// with an own bonus.
class BigRuneTables {
public:
    BigRuneTables() {
        tables_.grow(kRuneWordsTable, kWords, [](int64_t i) {
            nlohmann::json row{{"RunedName", "符文之语"}};
            // The remainder wraps within the ten ids: an i of 17 gives 2180009 and 2180010 for
            // holes 1 and 2, then 2180001 for hole 3. Six holes in a row therefore never ask for
            // the same rune twice.
            for (int h = 1; h <= 6; ++h) row["NeedRunned_" + std::to_string(h)] = kFirstRune + (i + h) % 10;
            return row;
        }, 11);
        tables_.grow(kRuneAttrTable, kWords + 10, [](int64_t i) {
            return nlohmann::json{{"HP", 100 + i}, {"Def", 10}, {"BigHit", 5}};
        }, 11);
    }

private:
    benchdata::GrownTables tables_{"runes"};
};

struct RunePage : BenchGameScene {
    RunePage() {
        wireClient();
        defineClientModules();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/runes.json");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/item_cell.json");
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_item_synthesis_tbl",
                                 "src/config/mydb_Sysmsg_tbl", "src/config/mydb_Shop_tbl", "src/Main/Item_Msg",
                                 "src/Main/PackageInfo", "src/Main/Item", "res/NewEffect/Effect_LL_Ani_3"}) {
            require(path);
        }
        findRegistrar("Item_Msg_Register")();
        addBenchMainRole(80);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 200);
        netData::stCretItems bag;
        bag.set_btposition(LOC.BAG);
        for (int i = 0; i < 100; ++i) {
            netData::stItem* w = bag.add_items();
            // These ids are above the 32-bit range, hence the LL; each stack needs its own, since
            // base ids repeat every ten stacks.
            w->set_i64itemid(7000000000LL + i);
            w->set_dwbaseid(static_cast<int32_t>(kFirstRune + i % 10));
            w->set_btlocation(LOC.BAG);
            // Twenty cells to a table: stack 45 lands in table 2 at index 5. No two stacks share a
            // cell, and the 100 stacks fill tables 0 to 4.
            w->set_bttableid(i / 20);
            w->set_btindex(i % 20);
            w->set_dwcount(3);
        }
        feed(3, 3, bag.SerializeAsString());
        // Called for its effect alone: the manager exists, and the bag is filled, before the first
        // 2-35 goes in.
        RuneWordsManager::get_instance();
        feed(2, 35, state(false));
    }
    static std::string state(bool filled) {
        netData::stUpdateRunned m;
        m.set_parentid(kWords);
        // Empty holes are sent as six zeros, not as a shorter list. Filled ones are 2180001 to
        // 2180006: for hole 1, (50 - 11 + 1) % 10 is 0.
        for (int h = 1; h <= 6; ++h) m.add_subid(filled ? static_cast<int32_t>(kFirstRune + (kWords - 11 + h) % 10) : 0);
        return m.SerializeAsString();
    }
    // Messages enter through the client's dispatcher as serialised bytes, so a timed call covers
    // the dispatch as well as the handler.
    static void feed(int a, int b, std::string body) {
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(a, b), std::move(body)));
    }
};

void BM_RunePageOpen(benchmark::State& state) {
    // Declared before the page so that the grown tables are in place when the page's constructor
    // loads the client's tables, and outlive it.
    BigRuneTables tables;
    RunePage page;
    RuneWordsManager& m = RuneWordsManager::get_instance();
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        m.on_sel_rune_words(kWords);
        // One frame belongs to the timed part, so work the opening leaves to the next frame is
        // counted.
        page.frames(1);
        const auto end = std::chrono::steady_clock::now();
        each.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        // The bag list is counted in stacks, 100, not in runes, of which there are 300.
        if (m.rune_words_count() != kWords || m.cur_bag_show_items.size() != 100 || !m.rune_words_layer) {
            state.SkipWithError("the page did not open on 50 words and 100 runes");
        }
        m.on_click_close_layer();
        page.frames(1);
        state.ResumeTiming();
    }
    state.counters["open_ms"] = benchtiming::median(each);
}
BENCHMARK(BM_RunePageOpen)->Unit(benchmark::kMillisecond);

void BM_Rune2_35(benchmark::State& state) {
    BigRuneTables tables;
    RunePage page;
    RuneWordsManager& m = RuneWordsManager::get_instance();
    m.on_sel_rune_words(kWords);
    page.frames(1);
    const std::string filled = RunePage::state(true), empty = RunePage::state(false);
    // The fixture left the holes empty, so starting with the filled state makes the first timed
    // message a change too, like each one after it.
    bool fill = true;
    state.counters["msg_ms"] = benchtiming::meanMicros(state, [&] {
        RunePage::feed(2, 35, fill ? filled : empty);
        fill = !fill;
    }) / 1000;
    if (!m.rune_words_layer || m.rune_words_layer->runes_infos.size() != 6) state.SkipWithError("the page is not open");
    m.on_click_close_layer();
}
BENCHMARK(BM_Rune2_35);

}  // namespace
