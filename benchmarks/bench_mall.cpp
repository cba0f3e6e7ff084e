// The mall's costs on the main thread, over a mall table of 2,000 goods (the shipped rows and
// generated ones: every shop type, discounts, limits, time and VIP limits) with their stock:
//
// - a 4-60 of the 2,000 goods' stock and a 4-64 of 200 hot rows while the mall is closed;
// - UpdateUI_Shop() on the Normal tab with 2,000 listed goods;
// - the minute refresh on the Special tab with 200 hot rows;
// - opening the mall (UI_Shop()) over the 2,000 goods.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "about_trade.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/shop/MallScreen.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/ShopScreens.h"

using namespace client;

namespace {

constexpr int kGoods = 2000;
constexpr int kHot = 200;
constexpr int64_t kFirstGoods = 990000;
constexpr int64_t kItems[] = {966004, 908006, 11101, 943001, 967101, 942001, 5301365};

// The mall table grown to 2,000 goods, all of them listed on the Normal tab but the first 200
// (of the Special tab, the hot list's), and the client's mall over it with a main role.
struct BigMall : BenchScreen {
    benchdata::GrownTables tables{"mall"};
    BigMall() {
        tables.grow(
            kShopMallTable, kGoods,
            [](int64_t i) {
                return nlohmann::json{{"nItemID", kItems[i % 7]}, {"btItemNum", 1 + i % 3}, {"btType", i % 3},
                                      {"btShopType", i < kHot ? 1 : 2},  {"btOnSale", 1},
                                      {"dwLvLimit", 1},                 {"dwVipLvLimit", i % 4},
                                      {"btTimeLimit", i % 2},           {"tEndTime", 1000000 + 600 * i},
                                      {"btServNumLimt", 100},           {"btPerNumLimt", 10},
                                      {"nPrimeCost", 500},              {"nCurrCost", 300 + i % 200},
                                      {"btPriceType", i % 5 == 0 ? 3 : i % 2}};
            },
            kFirstGoods);
        defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                                 "src/config/mydb_Sysmsg_tbl", "src/config/mydb_ShopMall_tbl",
                                 "src/config/mydb_FreshHotMall_Condition_tbl"})
            require(path);
        addBenchMainRole(60);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
        TimeManager.SynServerTimeSeconds(900000);
    }
    ~BigMall() {
        CloseUI_Shop();
        ShopInfoManager.reset();
    }
    // A 4-60 of every goods' stock (the shipped rows' goods among them) and a 4-64 of the first
    // 200 as hot rows.
    static netData::stMallGetAllItemRet stock() {
        netData::stMallGetAllItemRet m;
        for (const auto& [id, row] : findDataTable(kShopMallTable)->rows) {
            netData::stClientMallItem* item = m.add_mallitems();
            item->set_ngoodsid(static_cast<int>(id));
            item->set_nstock(static_cast<int>(id % 5) - 1);
            item->set_btservnum(static_cast<int>(id % 3) - 1);
        }
        return m;
    }
    static netData::stHotMallItemRet hot() {
        netData::stHotMallItemRet m;
        for (int i = 0; i < kHot; ++i) {
            netData::stHotMallItem* item = m.add_nhotitem();
            item->set_ngoodsid(static_cast<int>(kFirstGoods + i));
            item->set_ngridindex(i + 1);
        }
        m.set_nfreshtimes(1);
        return m;
    }
    void fill() {
        CallBack_4_60(stock());
        CallBack_4_64(hot());
    }
    void open(int tab) {
        if (engine::Node* root = UI_Shop(tab)) scene->addChild(root);
        engine::Director::instance().runFrames(2, 1.0f / 60, &clock);
    }
};

void BM_ShopStock4_60_2000(benchmark::State& state) {
    BigMall mall;
    const netData::stMallGetAllItemRet stock = BigMall::stock();
    const netData::stHotMallItemRet hot = BigMall::hot();
    state.counters["stock_ms"] = benchtiming::meanMicros(state, [&] {
                                     CallBack_4_60(stock);
                                     CallBack_4_64(hot);
                                 }) / 1000;
    if (ShopInfoManager.getShopItemList().size() < kGoods || ShopInfoManager.getShopSpeicalItemList().size() != kHot)
        state.SkipWithError("the stock record did not take the messages");
}
BENCHMARK(BM_ShopStock4_60_2000);

void BM_MallRedraw2000(benchmark::State& state) {
    BigMall mall;
    mall.fill();
    mall.open(g_shopTab.Normal);
    if (mallTabList(g_shopTab.Normal).size() < 1500) state.SkipWithError("the Normal tab did not list the goods");
    state.counters["redraw_ms"] = benchtiming::meanMicros(state, [] { UpdateUI_Shop(); }) / 1000;
}
BENCHMARK(BM_MallRedraw2000);

void BM_MallMinuteRefresh(benchmark::State& state) {
    BigMall mall;
    mall.fill();
    mall.open(g_shopTab.Special);
    if (mallCells().empty()) state.SkipWithError("the Special tab shows no cells");
    int64_t now = 900000;
    state.counters["refresh_ms"] = benchtiming::meanMicros(state, [&now] {
                                       now += 60;
                                       TimeManager.SynServerTimeSeconds(now);
                                       shopScheduler();
                                   }) / 1000;
}
BENCHMARK(BM_MallMinuteRefresh);

void BM_MallOpen(benchmark::State& state) {
    BigMall mall;
    mall.fill();
    mall.open(g_shopTab.Special);
    CloseUI_Shop();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(
        state,
        [&mall] {
            if (engine::Node* root = UI_Shop()) mall.scene->addChild(root);
        },
        [] { CloseUI_Shop(); });
}
BENCHMARK(BM_MallOpen)->Unit(benchmark::kMillisecond);

}  // namespace
