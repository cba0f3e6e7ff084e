// The bag screens' costs on the shipped data, on the main thread, in milliseconds:
//
// - opening the warehouse with a full bag of the largest size the client allows (200 cells)
//   and a full warehouse of 100;
// - opening the bag window with that full bag;
// - switching the open bag window between All and the material tab with that full bag;
// - opening the item tip of an item with a long description and four buttons.
//
// The pictures are in the cache, as after the first opening of a run; closing is not timed.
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
#include "client/frame/TimeManager.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/items/WareHouse.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

// The largest bag the client builds: a size from the server above it is held to it.
const int kFullBag = ContainerSettings{}.maxBagCells;

constexpr int64_t kTemplates[] = {908001, 908002, 908003, 908004, 908005, 908006, 908007, 908008,
                                  908009, 908011, 908012, 908013, 908014, 908015, 908016, 938001,
                                  938003};

struct Bag : BenchScreen {
    Bag() {
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                                 "src/config/mydb_item_synthesis_tbl", "src/config/mydb_Medicine_tbl",
                                 "src/Main/PackageInfo", "src/Main/Item"}) {
            require(path);
        }
        TimeManager.SynServerTimeSeconds(1000);
        addBenchMainRole(60);
    }
    ~Bag() {
        CloseUI_WareHouse();
        CloseUI_BagWnd();
        CloseUI_ItemInfoView();
    }

    // count items at the slots from 0 on, each template in turn.
    static void fill(int location, int count, int64_t firstId) {
        for (int i = 0; i < count; ++i) {
            Item_Data& item = Item_Create(firstId + i, kTemplates[static_cast<size_t>(i) % std::size(kTemplates)]);
            item.btLocation = location;
            item.btTableID = i / 20;
            item.btIndex = i % 20;
            item.dwCount = 1 + i % 9;
        }
    }
    static void add(engine::Node* root, engine::Scene* scene) {
        if (root) scene->addChild(root);
    }
};

void BM_WarehouseOpenFullBag(benchmark::State& state) {
    Bag bag;
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, kFullBag);
    PackageInfo.setPackageTotalNum(g_PackageType.Storage, kWarehouseCells);
    PackageInfo.warehouseGridOpen = kWarehouseCells;
    Bag::fill(LOC.BAG, kFullBag, 5000000000LL);
    Bag::fill(LOC.WAREHOUSE, 100, 6000000000LL);
    auto open = [&bag] { Bag::add(UI_WareHouse(), bag.scene.get()); };
    open();
    CloseUI_WareHouse();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_WareHouse);
    open();
    // Four cells a row.
    if (!wareHouseBagGrid() || wareHouseBagGrid()->rows().size() != static_cast<size_t>(kFullBag / 4)) {
        state.SkipWithError("the warehouse did not show the full bag");
    }
}
BENCHMARK(BM_WarehouseOpenFullBag)->Unit(benchmark::kMillisecond);

void BM_BagWindowOpenFullBag(benchmark::State& state) {
    Bag bag;
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, kFullBag);
    Bag::fill(LOC.BAG, kFullBag, 5000000000LL);
    auto open = [&bag] { Bag::add(UI_BagWnd(), bag.scene.get()); };
    open();
    CloseUI_BagWnd();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_BagWnd);
    open();
    if (bagWndSlots().size() != static_cast<size_t>(kFullBag)) {
        state.SkipWithError("the bag window did not show the full bag");
    }
}
BENCHMARK(BM_BagWindowOpenFullBag)->Unit(benchmark::kMillisecond);

void BM_BagTabSwitchFullBag(benchmark::State& state) {
    Bag bag;
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, kFullBag);
    Bag::fill(LOC.BAG, kFullBag, 5000000000LL);
    Bag::add(UI_BagWnd(), bag.scene.get());
    BagWnd_SelectTab(g_BagWndTab.Material);
    BagWnd_SelectTab(g_BagWndTab.All);
    engine::textureCache().waitIdle();
    int next = g_BagWndTab.Material;
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        BagWnd_SelectTab(next);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
        next = next == g_BagWndTab.All ? g_BagWndTab.Material : g_BagWndTab.All;
    }
    if (bagWndSlots().size() != static_cast<size_t>(kFullBag)) {
        state.SkipWithError("the bag window did not show the full bag");
    }
    state.counters["switch_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BagTabSwitchFullBag)->Unit(benchmark::kMillisecond);

void BM_ItemTipOpen(benchmark::State& state) {
    Bag bag;
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
    Item_Data& item = Item_Create(7, 938001);
    item.btLocation = LOC.BAG;
    item.dwCount = 5;
    auto open = [&bag] { Bag::add(UI_ItemInfoView(7), bag.scene.get()); };
    open();
    CloseUI_ItemInfoView();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_ItemInfoView);
    open();
    if (itemTipButtons().size() != 4) state.SkipWithError("the tip did not show its four buttons");
}
BENCHMARK(BM_ItemTipOpen)->Unit(benchmark::kMillisecond);

}  // namespace
