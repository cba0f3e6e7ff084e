// The payment and shop screens' costs on the main thread:
//
// - the VIP screen opened at VIP level 5 (level list, gifts, privileges, need line, bar and
//   claim pointer);
// - one frame with the VIP screen's bar filling and the claim pointer turning;
// - one +10 step of the buy dialog with its redraw;
// - the portable shop opened over a table of 500 goods rows;
// - a burst of 1,000 mystery-shop visits (4-119) against one into the open shop, each with the
//   frame's redraw.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "about_trade.pb.h"
#include "benchmarks/BenchBursts.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/PShop.h"
#include "client/shop/SMShop.h"
#include "client/shop/VipInfo.h"
#include "client/world/Actors.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

// The game scene with the shop's layouts, the item and VIP tables and a level-60 main role
// with plenty of every currency.
struct Shops : BenchGameScene {
    Shops() {
        defineClientModules();
        for (const char* file : {"vip_info.json", "vip_blessing.json", "convenience_buy.json", "pshop.json",
                                 "item_cell.json"}) {
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        }
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                                 "res/NewEffect/Effect_LL_Ani_3"}) {
            require(path);
        }
        loadItemBaseTable();
        loadDataTable(kVipConfigTable);
        loadDataTable(kPShopTable);
        addBenchMainRole(60);
        Actor_Data* role = Player_GetPlayers();
        role->yb = role->bindyb = role->dwGold = role->LingShi = 1000000000000LL;
    }
};

// VIP level 5 with 3,000 experience and no gift claimed: the bar fills and the pointer turns.
void vipAtLevelFive() {
    Player_GetPlayers()->viplvl = 5;
    Player_GetPlayers()->vipExp = 3000;
}

void BM_VipScreenOpen(benchmark::State& state) {
    Shops shops;
    vipAtLevelFive();
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = WallClock::now();
        PushUI(UI_VIP_Info(0));
        shops.frames(1);
        each.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        state.PauseTiming();
        if (!GetVisibleUI_VIP_Info() || vipSelectedLevel() != 1) state.SkipWithError("the VIP screen did not open");
        CloseUI_VIP_Info();
        shops.frames(1);
        state.ResumeTiming();
    }
    state.counters["open_ms"] = benchtiming::median(each);
}
BENCHMARK(BM_VipScreenOpen)->Unit(benchmark::kMillisecond);

void BM_VipBarFrame(benchmark::State& state) {
    Shops shops;
    vipAtLevelFive();
    PushUI(UI_VIP_Info(0));
    shops.frames(2);
    if (!GetVisibleUI_VIP_Info()) state.SkipWithError("the VIP screen did not open");
    std::vector<double> each;
    for (auto _ : state) each.push_back(benchtiming::micros([&] { shops.frames(1); }));
    state.counters["frame_us"] = benchtiming::median(each);
    CloseUI_VIP_Info();
}
BENCHMARK(BM_VipBarFrame);

void BM_ConvenienceBuyStep(benchmark::State& state) {
    Shops shops;
    PushUI(UI_ConvenienceBuy(g_shopType.SS_SHOP, 1, std::string("回春散"), 10, 5, 1000000000LL));
    shops.frames(2);
    if (!convenienceBuyRoot()) state.SkipWithError("the buy dialog did not open");
    int code = kBuyStepOk;
    std::vector<double> each;
    for (auto _ : state) {
        each.push_back(benchtiming::micros([&] {
            code = convenienceBuyIncrease(10);
            UpdateUI_ConvenienceBuy();
        }));
    }
    if (code != kBuyStepOk) state.SkipWithError("a step was refused");
    state.counters["step_us"] = benchtiming::median(each);
    CloseUI_ConvenienceBuy();
}
BENCHMARK(BM_ConvenienceBuyStep);

void BM_PShopOpen500(benchmark::State& state) {
    benchdata::GrownTables tables("pshop");
    tables.grow(kPShopTable, 500, [](int64_t i) {
        return nlohmann::json{{"nItemID", 1001001 + i % 2}, {"Price", 10 + i}, {"btChargeUnit", i % 2 == 0 ? 5 : 0},
                              {"bDrug", 0}, {"btBuyTimes", -1}};
    });
    Shops shops;
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = WallClock::now();
        PushUI(UI_PShop());
        shops.frames(1);
        each.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
        state.PauseTiming();
        if (!pShopRoot() || pShopBuyList().size() < 490) state.SkipWithError("the portable shop did not list 500 goods");
        CloseUI_PShop();
        shops.frames(1);
        state.ResumeTiming();
    }
    state.counters["open_ms"] = benchtiming::median(each);
}
BENCHMARK(BM_PShopOpen500)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The shop of the sample's first NPC open; each visit names its goods with new counts.
void BM_SMShop4_119Burst(benchmark::State& state) {
    Shops shops;
    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/sm_shop.json");
    loadDataTable(kMysteryShopTable);
    netData::stSMShopPlayer visit;
    visit.set_npcid(310201);
    for (int item : {967101, 1001001}) {
        auto* e = visit.add_infos();
        e->set_npcid(310201);
        e->set_itemid(item);
        e->set_count(1);
    }
    CallBack_4_119(visit);
    shops.frames(5);
    if (!smShopRoot() || SM_ShopItems.empty()) state.SkipWithError("the mystery shop did not open");
    int count = 0;
    benchbursts::burstCounters(state, [&] {
        visit.mutable_infos(0)->set_count(++count % 5);
        CallBack_4_119(visit);
    });
    CloseUI_SM_Shop();
}
BENCHMARK(BM_SMShop4_119Burst);

}  // namespace
