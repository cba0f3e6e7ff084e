// The lottery's screens on the main thread, on the shipped tables and layouts (the talisman
// table grown where a benchmark says so):
//
// - the talisman lottery opened on its melting tab over 50, 200 and 800 talisman stacks;
// - a quality switch of the melting tab over 200 stacks, with the list's redraw;
// - the exchange tab's refresh over 300 offers;
// - a frame of the lottery tab with both free-draw countdowns running and its 14 stars;
// - a ten-draw's 28-51 into the open results, through the frames to the burst's end;
// - a type-20 ranking of 250, 1,000 and 4,000 rows into the lucky wheel on its ranking tab;
// - a frame of the wheel's coast onto a prize;
// - opening the lucky wheel with its twelve prizes;
// - a frame of the treasure draw: its wheel turning and its ten quality frames pulsing;
// - a 28-186 of 50 others' and 50 own wins and ten items into the open treasure draw: the
//   lists replaced, the screen redrawn and the result popup opened;
// - 1,000 copies in one frame against one, with their screens open: the treasure draw's 28-186,
//   the talisman lottery's 28-48 and the blessing's 28-232;
// - the lucky star's 28-213 of 5 entries and of 100,000 entries all for slot 1, opening it.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>
#include <vector>

#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "benchmarks/BenchBursts.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/lottery/Blessing.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/FaBaoRewards.h"
#include "client/lottery/LuckyDial.h"
#include "client/lottery/LuckyStar.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/ShanHaiBaoZang.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/ListView.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

constexpr int kPrizes[] = {9070000, 9070001, 9070002, 9070003, 9070004, 9070005, 1001001, 16000102, 9070102, 908001};

// The treasure draw open on the game scene with its pool, five chests and the main role's
// yuanbao.
struct TreasureScreen : BenchScreen {
    TreasureScreen() {
        native::GameDirector::getInstance().run_game_scene();
        loadTimerFacility();
        loadItemBaseTable();
        loadSysMsgTable();
        addBenchMainRole(60);
        Player_GetPlayers()->yb = 5000;
        netData::stTreasureUIBack m;
        m.set_daycount(30);
        m.set_onetimeyb(20);
        m.set_tentimeyb(180);
        for (int i = 0; i < kShanHaiPoolSlots; ++i) {
            auto* slot = m.add_iteminfos();
            slot->set_index(i + 1);
            slot->set_itemid(kPrizes[i]);
            slot->set_itemcount(i + 1);
        }
        for (int k = 1; k <= kShanHaiChests; ++k) {
            auto* e = m.add_convertinfos();
            e->set_index(k);
            e->set_daycount(k * 20);
            e->set_itemid(kPrizes[k]);
            e->set_itemcount(k);
        }
        CallBack_28_184(m);
        frames(2);
    }
    ~TreasureScreen() {
        CloseUI_ShanHaiBaoZang02();
        CloseUI_ShanHaiBaoZang();
        engine::textureCache().waitIdle();
    }
    void frames(int n, float dt = 1.0f / 60) { engine::Director::instance().runFrames(n, dt, &clock); }
};

void BM_ShanHaiFrame(benchmark::State& state) {
    TreasureScreen screen;
    if (!shanHaiRoot()) state.SkipWithError("the treasure draw did not open");
    engine::Node* wheel = shanHaiRoot() ? FindWidByTag(shanHaiRoot(), kSHWheel, "山海宝藏01") : nullptr;
    state.counters["frame_us"] = benchtiming::meanMicros(state, [&] { screen.frames(1); });
    if (!wheel || wheel->getRotation() == 0) state.SkipWithError("the wheel did not turn");
}
BENCHMARK(BM_ShanHaiFrame);

// 50 wins of others, 50 own and ten items; each reply's popup is closed untimed.
void BM_ShanHai28_186(benchmark::State& state) {
    constexpr int kWins = 50;
    TreasureScreen screen;
    netData::stQueryTreasureOperate_Ret msg;
    msg.set_thecode(0);
    msg.set_daycount(40);
    const std::string name = Return_ASC("逍遥子");
    for (int i = 0; i < kWins; ++i) {
        auto* o = msg.add_otherinfo();
        o->set_itemid(kPrizes[i % 10]);
        o->set_name(name);
        msg.add_myiteminfo(kPrizes[(i + 3) % 10]);
    }
    for (int i = 0; i < kShanHaiResultSlots; ++i) {
        auto* item = msg.add_mygetitems();
        item->set_itemid(kPrizes[i]);
        item->set_itemcount(i + 1);
    }
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] {
            CallBack_28_186(msg);
            runMarkedRedraws();
        });
        state.PauseTiming();
        CloseUI_ShanHaiBaoZang02();
        state.ResumeTiming();
    }
    state.counters["reply_ms"] = us / static_cast<double>(state.iterations()) / 1000;
    auto* others = shanHaiRoot() ? dynamic_cast<engine::ListView*>(FindWidByTag(shanHaiRoot(), kSHOthers, "山海宝藏01"))
                                 : nullptr;
    if (!others || others->getItemCount() != kWins) state.SkipWithError("the others' wins are not listed");
}
BENCHMARK(BM_ShanHai28_186)->Unit(benchmark::kMillisecond);

// The same reply a thousand times in one frame: the popup opens with the first and stays open.
void BM_ShanHai28_186Burst(benchmark::State& state) {
    TreasureScreen screen;
    netData::stQueryTreasureOperate_Ret msg;
    msg.set_thecode(0);
    msg.set_daycount(40);
    const std::string name = Return_ASC("逍遥子");
    for (int i = 0; i < 50; ++i) {
        auto* o = msg.add_otherinfo();
        o->set_itemid(kPrizes[i % 10]);
        o->set_name(name);
        msg.add_myiteminfo(kPrizes[(i + 3) % 10]);
    }
    msg.add_mygetitems()->set_itemid(kPrizes[0]);
    msg.mutable_mygetitems(0)->set_itemcount(1);
    CallBack_28_186(msg);
    runMarkedRedraws();
    benchbursts::burstCounters(state, [&] { CallBack_28_186(msg); });
    if (!shanHaiRoot()) state.SkipWithError("the treasure draw is not open");
}
BENCHMARK(BM_ShanHai28_186Burst);

// The talismans the melting tab lists, one of each quality 1 to 4, and their fragments.
constexpr int64_t kTalismans[] = {9070001, 9070002, 9070003, 9070004, 9070101, 9070102, 9070103, 9070104};

// The talisman lottery with its state (both free draws cooling), the main role and a bag of
// `stacks` talisman stacks among room for more.
struct TalismanScreen : BenchScreen {
    explicit TalismanScreen(int stacks = 0) {
        loadTimerFacility();
        loadItemBaseTable();
        loadSysMsgTable();
        loadDataTable(kTalismanTable);
        requireBench("src/Main/PackageInfo");
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, stacks + 100);
        addBenchMainRole(60);
        Player_GetPlayers()->yb = 5000;
        worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.listed = true}; };
        for (int i = 0; i < stacks; ++i) {
            Item_Data& item = Item_Create(7000000 + i, kTalismans[i % std::size(kTalismans)]);
            item.dwCount = 1 + i % 3;
            item.btLocation = LOC.BAG;
            item.btIndex = i;
        }
        netData::stFBPrizeInfo m;
        const auto now = static_cast<int32_t>(engine::clock().epochSeconds());
        m.set_todayfreetime(2);
        m.set_lastfreetime(now - 10);
        m.set_freecdtime(600);
        m.set_lastfreeybtime(now - 10);
        m.set_freecdybtime(7200);
        m.set_oneyb(100);
        m.set_tenyb(900);
        m.set_toolitem(11107);
        m.set_daymax(100000);
        m.set_fbcream(120);
        m.set_fbcreamday(0);
        m.set_totalybsingletime(13);
        CallBack_28_48(m);
    }
    ~TalismanScreen() {
        CloseUI_FaBao_RewardItems();
        CloseUI_FaBao_Lottery();
        worldMsgHudHooks() = {};
        engine::textureCache().waitIdle();
    }
    static void requireBench(const char* path) {
        defineClientModules();
        require(path);
    }
    void open(int tab) {
        if (engine::Node* root = UI_FaBao_Lottery(tab)) scene->addChild(root);
    }
    void frames(int n, float dt = 1.0f / 60) { engine::Director::instance().runFrames(n, dt, &clock); }
};

void BM_FaBaoMeltingOpen(benchmark::State& state) {
    const int stacks = static_cast<int>(state.range(0));
    TalismanScreen screen(stacks);
    screen.open(2);
    if (faBaoMeltingEntries().size() != static_cast<size_t>(stacks)) state.SkipWithError("the stacks are not listed");
    CloseUI_FaBao_Lottery();
    state.counters["open_ms"] = benchtiming::openMs(
        state, [&] { screen.open(2); }, [] { CloseUI_FaBao_Lottery(); });
    state.counters["stacks"] = stacks;
}
BENCHMARK(BM_FaBaoMeltingOpen)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

// The green switch tapped on and off again, each tap choosing or freeing its quality's stacks.
void BM_FaBaoQualitySwitch(benchmark::State& state) {
    constexpr int kStacks = 200;
    TalismanScreen screen(kStacks);
    screen.open(2);
    screen.frames(2);
    engine::Node* toggle = faBaoMeltingRoot() ? FindWidByTag(faBaoMeltingRoot(), kFBMSwitch[0], "法宝抽奖05") : nullptr;
    if (!toggle) {
        state.SkipWithError("the melting tab has no green switch");
        for (auto _ : state) {}
        return;
    }
    const engine::Size size = toggle->getContentSize();
    const engine::Vec2 at = toggle->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::input().tap(at);
    if (faBaoMeltingTotal() == 0) state.SkipWithError("the switch chose nothing");
    state.counters["switch_ms"] = benchtiming::meanMicros(state, [&] { engine::input().tap(at); }) / 1000;
}
BENCHMARK(BM_FaBaoQualitySwitch)->Unit(benchmark::kMillisecond);

void BM_FaBaoExchangeReply(benchmark::State& state) {
    constexpr int kOffers = 300;
    benchdata::GrownTables tables{"talisman-offers"};
    tables.grow(kTalismanTable, kOffers + 13, [](int64_t i) {
        return nlohmann::json{{"nID", 9070002}, {"quality", 2},     {"szName", "碧水珠"},
                              {"getEssence", 100 + i}, {"isExchange", 1}, {"needEssence", 400 + i},
                              {"isPatch", 0},   {"needPatchNum", 0}};
    }, 100);
    TalismanScreen screen;
    screen.open(3);
    screen.frames(2);
    if (faBaoExchangeOffers(BaoQi).size() < kOffers) state.SkipWithError("the exchange does not offer the grown rows");
    state.counters["reply_ms"] = benchtiming::meanMicros(state, [] { UpdateUI_FaBao_Exchange(); }) / 1000;
}
BENCHMARK(BM_FaBaoExchangeReply)->Unit(benchmark::kMillisecond);

void BM_FaBaoLotteryFrame(benchmark::State& state) {
    TalismanScreen screen;
    screen.open(1);
    screen.frames(2);
    if (!faBaoLotteryRoot()) state.SkipWithError("the lottery did not open");
    state.counters["frame_us"] = benchtiming::meanMicros(state, [&] { screen.frames(1); });
}
BENCHMARK(BM_FaBaoLotteryFrame);

void BM_FaBao28_48Burst(benchmark::State& state) {
    TalismanScreen screen;
    screen.open(1);
    screen.frames(2);
    if (!faBaoLotteryRoot()) state.SkipWithError("the lottery did not open");
    netData::stFBPrizeInfo m;
    const auto now = static_cast<int32_t>(engine::clock().epochSeconds());
    m.set_todayfreetime(2);
    m.set_lastfreetime(now - 10);
    m.set_freecdtime(600);
    m.set_lastfreeybtime(now - 10);
    m.set_freecdybtime(7200);
    m.set_oneyb(100);
    m.set_tenyb(900);
    m.set_toolitem(11107);
    m.set_daymax(100000);
    m.set_fbcream(120);
    m.set_totalybsingletime(13);
    benchbursts::burstCounters(state, [&] { CallBack_28_48(m); });
}
BENCHMARK(BM_FaBao28_48Burst);

void BM_Blessing28_232Burst(benchmark::State& state) {
    BenchScreen client;
    loadSysMsgTable();
    loadDataTable(kEnterTreasureTable);
    addBenchMainRole(60);
    if (engine::Node* root = UI_Lucky_Cat_Main()) client.scene->addChild(root);
    if (!GetVisibleUI_Lucky_Cat_Main().value_or(false)) state.SkipWithError("the blessing screen did not open");
    netData::stAskBlessingInfo_Ret m;
    m.set_burntimes(1);
    m.set_paytimes(1);
    m.set_dayrechargeyb(60);
    benchbursts::burstCounters(state, [&] { CallBack_28_232(m); });
    CloseUI_Lucky_Cat_Main();
}
BENCHMARK(BM_Blessing28_232Burst);

// 28-213 of `entries` items, all for slot 1 but the first five, which fill the five slots:
// the screen opens with five cells whatever the count. Each opening is closed untimed.
void BM_LuckyStar28_213(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    BenchScreen client;
    native::GameDirector::getInstance().run_game_scene();
    loadItemBaseTable();
    netData::stLuckStarUIBack msg;
    msg.set_needrechargeyb(980);
    for (int i = 0; i < entries; ++i) {
        auto* e = msg.add_iteminfos();
        e->set_itemid(kPrizes[i % 10]);
        e->set_itemcount(1);
        e->set_index(i < kStarSlots ? i + 1 : 1);
    }
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] { CallBack_28_213(msg); });
        state.PauseTiming();
        if (!luckyStarRoot()) state.SkipWithError("the lucky star did not open");
        CloseUI_LuckyStar();
        state.ResumeTiming();
    }
    state.counters["open_ms"] = us / static_cast<double>(state.iterations()) / 1000;
}
BENCHMARK(BM_LuckyStar28_213)->Arg(5)->Arg(100000)->Unit(benchmark::kMillisecond);

// Each result is a fresh ten-draw into the open screen, replayed in place; the frames run until
// the burst has put up the halo.
void BM_FaBaoTenDraw(benchmark::State& state) {
    TalismanScreen screen;
    // The results are pushed on the game scene, with the burst's frames read.
    native::GameDirector::getInstance().run_game_scene();
    loadEffectAniTable();
    netData::stFBLotteryItems msg;
    for (int i = 0; i < 10; ++i) msg.add_items(static_cast<int32_t>(kTalismans[i % 4]));
    FaBao_Info._type = 3;
    CallBack_28_51(msg);
    auto halo = [] {
        engine::Node* root = faBaoRewardsRoot();
        engine::Node* centre = root ? FindWidByTag(root, kFBRCentre, "法宝抽奖04") : nullptr;
        return centre && centre->getParent()->getChildByName(kFBRHaloName) != nullptr;
    };
    int frames = 0;
    const double us = benchtiming::meanMicros(state, [&] {
        CallBack_28_51(msg);
        for (int i = 0; i < 200 && !halo(); ++i, ++frames) screen.frames(1, 0.1f);
    });
    state.counters["draw_ms"] = us / 1000;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    if (faBaoRewardCells().size() != 10) state.SkipWithError("the ten talismans are not shown");
}
BENCHMARK(BM_FaBaoTenDraw)->Unit(benchmark::kMillisecond);

// The lucky wheel open on its ranking tab on the game scene, its tables read.
struct WheelScreen : BenchScreen {
    WheelScreen() {
        native::GameDirector::getInstance().run_game_scene();
        loadTimerFacility();
        loadItemBaseTable();
        loadSysMsgTable();
        for (const char* t : {kLuckConfigTable, kLuckyPointTable, kEventLineTable}) loadDataTable(t);
        addBenchMainRole(60);
        Player_GetPlayers()->yb = 500000;
        Player_GetPlayers()->Name = "云中君";
    }
    ~WheelScreen() {
        CloseUI_LuckyDialReward();
        CloseUI_LuckyDial();
        engine::textureCache().waitIdle();
    }
    static void open() { PushUI(UI_LuckyDial(123456, 3 * 86400, 40, 900)); }
    void frames(int n, float dt = 1.0f / 60) { engine::Director::instance().runFrames(n, dt, &clock); }
};

void BM_LuckyDialRank(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    WheelScreen screen;
    screen.open();
    std::vector<LuckyDial_RankData> list;
    for (int i = 0; i < rows; ++i) list.push_back({i + 1, i == rows / 2 ? "云中君" : "玩家" + std::to_string(i), 100000 - i});
    UpdateUI_LuckyDialRank(list);
    if (luckyDialView().ranking.size() != static_cast<size_t>(rows)) state.SkipWithError("the ranking is not held");
    state.counters["rank_ms"] = benchtiming::meanMicros(state, [&] { UpdateUI_LuckyDialRank(list); }) / 1000;
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LuckyDialRank)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// A single spin won on the third prize; once the pointer rests the popup closes and the next
// spin is answered untimed, so that every measured frame turns the pointer.
void BM_LuckyDialSpinFrame(benchmark::State& state) {
    WheelScreen screen;
    screen.open();
    if (luckyDialView().prizes.size() < 3) {
        state.SkipWithError("the wheel has no third prize");
        for (auto _ : state) {}
        return;
    }
    netData::stQueryLuckComposeOperate_Ret won;
    won.set_thecode(0);
    won.set_luckpoolyb(120000);
    auto* item = won.add_mygetitems();
    item->set_itemid(std::stoll(luckyDialView().prizes[2].itemid));
    item->set_itemcount(std::stoll(luckyDialView().prizes[2].itemcount));
    auto spin = [&] {
        sendLuckyMsg();
        CallBack_28_211(won);
    };
    spin();
    int spins = 1;
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] { screen.frames(1); });
        if (GetVisibleUI_LuckyDialReward()) {
            state.PauseTiming();
            CloseUI_LuckyDialReward();
            initPointer();
            spin();
            ++spins;
            state.ResumeTiming();
        }
    }
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
    state.counters["spins"] = spins;
    if (!luckyDialView().matched) state.SkipWithError("the spin matched no prize");
}
BENCHMARK(BM_LuckyDialSpinFrame);

void BM_LuckyDialOpen(benchmark::State& state) {
    WheelScreen screen;
    screen.open();
    if (luckyDialView().prizes.size() != 12) state.SkipWithError("the wheel does not hold twelve prizes");
    CloseUI_LuckyDial();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, [] { WheelScreen::open(); }, [] { CloseUI_LuckyDial(); });
}
BENCHMARK(BM_LuckyDialOpen)->Unit(benchmark::kMillisecond);

}  // namespace
