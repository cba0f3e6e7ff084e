// The item store: one full list (3-3) of 500 bag items delivered through the dispatcher as a
// received message: the parse, the removal of the bag's records, 500 records made from the
// wire with their equipment rows, then the list's refresh sequence. The sample tables are the
// shipped ones; the items cycle through every sample template.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/items/BagCell.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/world/ActorPass.h"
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
// Drops: one reach scan of the world with 200 drops known, five of them in the main role's
// reach (each asked for, as on every scan).
constexpr int kDrops = 200;

void BM_DropScan200(benchmark::State& state) {
    BenchWorld world(1004, 10, 40);
    defineClientModules();
    for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                             "src/config/mydb_Sysmsg_tbl", "src/Main/PackageInfo"}) {
        require(path);
    }
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
    setSendHook([](const native::SMessage&) {});
    DropsManager& drops = DropsManager::get_instance();
    const int near[][2] = {{10, 40}, {11, 40}, {9, 40}, {10, 41}, {10, 39}};
    for (int i = 0; i < kDrops; ++i) {
        netData::stSeeDropItem m;
        netData::ItemNPCInfo* info = m.mutable_iteminfo();
        info->set_dwtmpid(static_cast<uint32_t>(70000 + i));
        info->set_itemid(kTemplates[i % std::size(kTemplates)]);
        info->set_x(i < 5 ? near[i][0] : 20 + i % 30);
        info->set_y(i < 5 ? near[i][1] : 10 + i / 30);
        info->set_count(1);
        drops.deal_stSeeDropItem(m);
    }
    double us = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        collectAward(1);
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                  .count();
    }
    setSendHook(nullptr);
    if (drops.send_record.size() != 5) state.SkipWithError("the drops in reach were not asked for");
    state.counters["scan_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DropScan200);

}  // namespace
