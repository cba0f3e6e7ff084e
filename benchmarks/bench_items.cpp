// The item store: one full list (3-3) of 500 bag items delivered through the dispatcher as a
// received message: the parse, the removal of the bag's records, 500 records made from the
// wire with their equipment rows, then the list's refresh sequence. The sample tables are the
// shipped ones; the items cycle through every sample template.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "about_package.pb.h"
#include "client/app/Wiring.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/items/BagCell.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

constexpr int kItems = 500;
constexpr int kTemplates[] = {908001, 908002, 908003, 908004, 908005, 908006, 908007, 908008,
                              908009, 908010, 908011, 908012, 908013, 908014, 908015, 908016};

struct Setup {
    std::string body;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
              "src/config/mydb_GemStoneAbility_tbl", "src/Main/Item_Msg", "src/Main/PackageInfo",
              "src/Main/Item"}) {
            require(path);
        }
        findRegistrar("Item_Msg_Register")();
        netData::stCretItems list;
        list.set_btposition(3);
        for (int i = 0; i < kItems; ++i) {
            netData::stItem* item = list.add_items();
            item->set_i64itemid(5000000000LL + i);
            item->set_dwbaseid(kTemplates[i % std::size(kTemplates)]);
            item->set_btlocation(3);
            item->set_bttableid(i / 20);
            item->set_btindex(i % 20);
            item->set_dwcount(1 + i % 9);
        }
        body = list.SerializeAsString();
    }
};

void BM_ItemList3_3_500(benchmark::State& state) {
    static Setup setup;
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(3, 3), setup.body));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
    if (PackageInfo.roleBagGridNum() != kItems) state.SkipWithError("the bag did not fill");
    state.counters["list_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ItemList3_3_500);

// The bag grid's redraw after a store change that only changed a count: 100 visible cells
// showing the first 100 items of the bag are shown again after one record's count went up.
// Only the frames and quality overlays are rebuilt; no icon or mark texture is loaded.
void BM_GridRefresh(benchmark::State& state) {
    static Setup setup;
    LuaDirector::get_instance().msg_handler(MSG(make_cmd(3, 3), setup.body));
    constexpr int kCells = 100;
    std::vector<engine::Ref<CBagCell>> cells;
    for (int i = 0; i < kCells; ++i) {
        cells.push_back(CBagCell::create());
        cells.back()->isCanSell = true;
        cells.back()->setItem(5000000000LL + i);
    }
    const size_t textures = engine::textureCache().count();
    const size_t missing = engine::textureCache().missingSinceSummary();
    double ms = 0;
    int64_t step = 0;
    for (auto _ : state) {
        Item_Data* changed = Item_GetItem(5000000000LL + step++ % kCells);
        changed->dwCount = changed->dwCount % 9 + 1;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCells; ++i) cells[static_cast<size_t>(i)]->setItem(5000000000LL + i);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
    if (engine::textureCache().count() != textures ||
        engine::textureCache().missingSinceSummary() != missing) {
        state.SkipWithError("a redraw loaded a texture");
    }
    state.counters["refresh_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GridRefresh);

}  // namespace
