// The board game, the prize-pool wheel, lucky star 2 and the beast hunt on the main thread, on
// the shipped tables with the board shop and the beast rows grown by generated rows:
//
// - a 27-2 with the board, the wishing well and a shop of 50 items open, and with all closed;
// - a 27-2 into the open shop of 50, 200 and 800 items;
// - a frame of the marker's walk across the board;
// - a frame of the prize-pool wheel's spin;
// - a tick of lucky star 2's countdown writing the HUD caption;
// - a second of the beasts' rest countdown with 50, 200 and 800 beasts' plates in the world;
// - opening the beast hunt's find screen over 200 beast rows.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "about_activities_5.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/activities/BeastHunt.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LuckyStar.h"
#include "client/lottery/PrizePool.h"
#include "client/lottery/Zillionaire.h"
#include "client/world/ActorPlates.h"
#include "client/world/HudHooks.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

constexpr int64_t kShopKeys = 900000;
constexpr int kShippedBoardOneShop = 5;
// A grid of board 1 that only gives the throw back, where the walk benchmark ends its walks.
constexpr int64_t kNumberGrid = 24;

// The board tables with board 1's shop grown to `items` rows, the layouts, the item and message
// tables and the main role; the timers run.
struct BoardScreen : BenchScreen {
    benchdata::GrownTables tables{"board-game"};
    explicit BoardScreen(int items = kShippedBoardOneShop) {
        tables.growKeys(
            kBigRichShopTable, items - kShippedBoardOneShop,
            [](int64_t i) {
                return nlohmann::json{{"gridType", 1},
                                      {"item", "90800" + std::to_string(1 + i % 9) + ":1"},
                                      {"itemPos", kShippedBoardOneShop + 1 + i},
                                      {"itemPrice", 10 + i},
                                      {"limitTime", 1 + i % 5}};
            },
            [](int64_t i) { return kShopKeys + i; });
        loadTimerFacility();
        for (const char* t : {kBigRichStatusTable, kBigRichDicePointTable, kBigRichDiceTimeTable,
                              kBigRichWishTimesTable, kBigRichWishWellTable, kBigRichGiftTable, kBigRichQuestionTable,
                              kBigRichShopTable})
            loadDataTable(t);
        declareZillionaireTables();
        loadItemBaseTable();
        loadSysMsgTable();
        addBenchMainRole(60);
        Player_GetPlayers()->sex = 1;
        Player_GetPlayers()->yb = 5000;
    }
    ~BoardScreen() {
        CloseUI_Activity_Zillionaire();
        CloseUI_Activity_Trevi();
        CloseUI_Zillionaire_SMShop();
        engine::textureCache().waitIdle();
    }
    void push(engine::Node* root) {
        if (root) scene->addChild(root);
    }
    void frames(int n, float dt = 1.0f / 60) { engine::Director::instance().runFrames(n, dt, &clock); }
    // The HUD's way in: the board at the start of board 1.
    void openBoard() {
        SendMsg_27_1();
        push(UI_Activity_Zillionaire());
        CallBack_27_2(stateOf(0, 0));
        frames(2);
    }
    static netData::stBigRichInfo_Ret stateOf(int64_t step, int bought) {
        netData::stBigRichInfo_Ret m;
        m.set_gridtype(1);
        m.set_curgridstep(static_cast<int32_t>(step));
        m.set_usefreedicetimes(1);
        for (int i = 0; i < bought; ++i) m.add_buyinfos(i % 2);
        return m;
    }
    static bool throwEnabled() {
        auto* w = dynamic_cast<engine::Widget*>(
            zillionaireRoot() ? FindWidByTag(zillionaireRoot(), kZilThrow, "") : nullptr);
        return w && w->isTouchEnabled();
    }
};

void BM_BigRich27_2(benchmark::State& state) {
    const bool open = state.range(0) != 0;
    constexpr int kItems = 50;
    BoardScreen screen(kItems);
    if (open) {
        screen.openBoard();
        screen.push(UI_Activity_Trevi());
        screen.push(UI_Zillionaire_SMShop());
        screen.frames(2);
        if (!zillionaireShopRoot() || !treviRoot()) state.SkipWithError("the well or the shop did not open");
    }
    const netData::stBigRichInfo_Ret msg = BoardScreen::stateOf(3, kItems);
    CallBack_27_2(msg);
    if (zillionaireShopEntries().size() != kItems) state.SkipWithError("the shop does not list its 50 items");
    const double us = benchtiming::meanMicros(state, [&] { CallBack_27_2(msg); });
    state.counters[open ? "open_ms" : "closed_us"] = open ? us / 1000 : us;
}
BENCHMARK(BM_BigRich27_2)->Arg(1)->Arg(0);

void BM_ZillShopCounts(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    BoardScreen screen(items);
    screen.openBoard();
    screen.push(UI_Zillionaire_SMShop());
    screen.frames(2);
    const netData::stBigRichInfo_Ret msg = BoardScreen::stateOf(3, items);
    CallBack_27_2(msg);
    if (!zillionaireShopRoot() || zillionaireShopRows().size() != static_cast<size_t>((items + 1) / 2))
        state.SkipWithError("the open shop does not hold its rows");
    state.counters["counts_ms"] = benchtiming::meanMicros(state, [&] { CallBack_27_2(msg); }) / 1000;
}
BENCHMARK(BM_ZillShopCounts)->Arg(50)->Arg(200)->Arg(800);

// Walks from the start to a number grid, one after another; a walk that has ended (its grid
// gave the throw back) starts again untimed.
void BM_BoardWalkFrame(benchmark::State& state) {
    BoardScreen screen;
    screen.openBoard();
    Zillionaire_WalkStep(0, kNumberGrid, 1);
    int walks = 0;
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] { screen.frames(1); });
        if (BoardScreen::throwEnabled()) {
            state.PauseTiming();
            CallBack_27_2(BoardScreen::stateOf(0, 0));
            UpdateUI_Activity_Zillionaire();
            Zillionaire_WalkStep(0, kNumberGrid, 1);
            ++walks;
            state.ResumeTiming();
        }
    }
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
    state.counters["walks"] = walks;
}
BENCHMARK(BM_BoardWalkFrame);

// The wheel open on its row with a pool; a result is answered again untimed before the spin's
// 37 frames end, so every measured frame turns the pointer.
void BM_PrizeWheelSpinFrame(benchmark::State& state) {
    BoardScreen screen;
    loadDataTable("mydb_huodongzhu_tbl");
    netData::stLeftRedDot rows;
    rows.set_mainid(kPrizePoolFamily);
    rows.add_infos()->set_subid(601);
    screen.push(UI_Lottery_Activity(rows));
    netData::stQueryDetailOAInfo_RET detail;
    detail.set_mainid(kPrizePoolFamily);
    detail.set_subid(601);
    detail.set_begintime(static_cast<int32_t>(engine::clock().epochSeconds()));
    detail.set_duretime(3);
    detail.set_dbindexvalue(1234);
    detail.set_canawardbit(1);
    g_update_LotteryDetailed(detail);
    if (!lotteryWheelRoot()) state.SkipWithError("the wheel did not open");
    netData::stQueryGetBigComposePrize_Ret result;
    result.set_thecode(0);
    result.set_stopindex(7);
    CallBack_28_220(result);
    engine::Node* pointer = lotteryWheelRoot() ? FindWidByTag(lotteryWheelRoot(), kWheelPointer, "") : nullptr;
    int n = 0;
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] { screen.frames(1); });
        if (++n % 30 == 0) {
            state.PauseTiming();
            CallBack_28_220(result);
            state.ResumeTiming();
        }
    }
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
    if (!pointer || pointer->getRotation() == 0) state.SkipWithError("the pointer did not turn");
    CloseUI_Lottery_Activity();
}
BENCHMARK(BM_PrizeWheelSpinFrame);

// The world with the HUD up, as entering the game puts it.
struct HudWorld : BenchWorld {
    HudWorld() : BenchWorld() {
        resetClientState();
        worldHudHooks().playerHead = UI_Player_Head;
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadMapInfoTable();
        loadLayoutPart(2);
        native::GameDirector::getInstance().run_game_scene();
        engine::Node* layer = createWorld(1004, 10, 40, playerActorKey(1));
        if (native::GameScene* game = native::GameDirector::getInstance().get_game_scene()) game->setBackGroup(layer);
    }
};

// Only the countdown's timer runs: each frame of 0.5 s is one tick.
void BM_LuckyStar2Tick(benchmark::State& state) {
    HudWorld world;
    engine::Node* head = getPlayerHeadNode();
    engine::Node* caption = head ? FindWidByTag(head, hudtag::kLuckyStar2Caption) : nullptr;
    resetTimers();
    loadTimerFacility();
    netData::stOALuckStarInfo msg;
    msg.set_lefttime(1 << 30);
    CallBack_28_236(msg);
    state.counters["tick_us"] = benchtiming::meanMicros(
        state, [&] { engine::Director::instance().runFrames(1, 0.5f, &world.clock); });
    if (!caption || caption->getChildrenCount() == 0) state.SkipWithError("the HUD caption was not written");
}
BENCHMARK(BM_LuckyStar2Tick);

// n beasts standing in the world with their plates, the rest countdown running; one frame of a
// second: the countdown's step and every plate's write.
void BM_BeastRestSecond(benchmark::State& state) {
    const int beasts = static_cast<int>(state.range(0));
    BenchWorld world(1004, 57, 41);
    for (const char* t : {"mydb_npcgen_tbl", kBeastTable}) loadDataTable(t);
    loadTimerFacility();
    Player_SetMaxCount(beasts + 10);
    for (int i = 0; i < beasts; ++i)
        Player_Create(ActorKey("NPC-" + std::to_string(90000 + i)), 60101, CellPos{20 + i % 60, 10 + i / 60});
    world.frame();
    netData::stSendKBRestTime rest;
    rest.set_dwlefttime(1 << 30);
    CallBack_28_170(rest);
    const Actor_Data* last = Player_GetPlayers(ActorKey("NPC-" + std::to_string(90000 + beasts - 1)));
    state.counters["second_ms"] = benchtiming::meanMicros(state, [&] {
        engine::Director::instance().runFrames(1, 1.0f, &world.clock);
    }) / 1000;
    auto* label = last ? dynamic_cast<engine::Text*>(last->PlayerLeftTimeLabel.get()) : nullptr;
    // A plate writes once a second: this second's rest time or the one before.
    const int64_t left = getQiShouDisTime();
    if (!label || (label->getString() != beastCountdownText(left) && label->getString() != beastCountdownText(left + 1)))
        state.SkipWithError("the last beast's plate does not show the rest time");
    state.counters["beasts"] = beasts;
}
BENCHMARK(BM_BeastRestSecond)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_QiShouFindOpen(benchmark::State& state) {
    constexpr int kRows = 200;
    benchdata::GrownTables tables{"beast-rows"};
    // Brackets below the role's level first, so the bracket is met after them.
    tables.growKeys(
        kBeastTable, kRows,
        [](int64_t i) {
            return nlohmann::json{{"DownLv", 1 + i % 20}, {"UpLv", 20 + i % 20}, {"MapID", 1002},
                                  {"AwardItems", "908001,2;908002,1"}, {"AwardScore", 100},
                                  {"exp", 1000},   {"ShowItems", "908001|908002|908005|908006"}};
        },
        [](int64_t i) { return 100 + i; });
    BenchScreen screen;
    declareBeastHuntTables();
    for (const char* t : {kBeastTable, "mydb_huodong_tbl", "mydb_mapinfo_tbl"}) loadDataTable(t);
    loadItemBaseTable();
    addBenchMainRole(45);
    Player_GetPlayers()->viplvl = 1;
    if (engine::Node* root = UI_QiShou_Find()) screen.scene->addChild(root);
    if (!qiShouFindRoot() || findDataTable(kBeastTable)->rows.size() < kRows)
        state.SkipWithError("the find screen did not open over the grown rows");
    CloseUI_QiShou_Find();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(
        state,
        [&] {
            if (engine::Node* root = UI_QiShou_Find()) screen.scene->addChild(root);
        },
        [] { CloseUI_QiShou_Find(); });
}
BENCHMARK(BM_QiShouFindOpen)->Unit(benchmark::kMillisecond);

}  // namespace
