// The arena and the city siege on the shipped layouts: the arena's opening with 30 grades and
// its window timer, a 28-69 of 200 history rows into the open screen, one frame of the turning
// carousel, the history over 200 rows; 7-43 for each of 200 players in view, one countdown
// tick of the fight HUD with the ranking open, and the siege screen's opening with six
// officers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_activities.pb.h"
#include "about_fight_2.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/GrownTables.h"
#include "client/app/Wiring.h"
#include "client/duels/ArenaData.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/ArenaSide.h"
#include "client/duels/SiegeFight.h"
#include "client/duels/SiegeMain.h"
#include "client/effects/FrameTables.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/hud/FunctionMenu.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"
#include "nlohmann/json.hpp"

using namespace client;

namespace {

// Calls the client's message handlers and screen functions directly, without a server, and times
// them with benchtiming; the figures come out as counters. The benchmarks share the one client
// that setup() builds, so players and data outlast the benchmark that made them, and screens have
// to be closed again. Messages and rows are built before the timed part, so that only handlers,
// redraws, frames or openings are measured.
constexpr int kGrades = 30;
constexpr int kHistory = 200;
constexpr int kPlayers = 200;

struct Setup {
    // Members are built in this order before the constructor's body runs, and destroyed in
    // reverse, so the engine exists for as long as the tables do.
    BenchEngine engine;
    benchdata::GrownTables tables{"duels"};

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        native::GameDirector::getInstance().run_game_scene();
        engine.frames(2);
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/arena.json");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/siege.json");
        // Neighbouring grades share a border: i = 20 spans 4000 to 4100, where the role's 4000
        // points below lie. Integer division puts three rows in each killSection, so i = 3, 4 and
        // 5 all give 5. The rows are grown before the loop below loads the table.
        tables.grow(kArenaGradeTable, kGrades,
                    [](int64_t i) {
                        return nlohmann::json{{"lowGx", 2000 + 100 * i},   {"highGx", 2100 + 100 * i},
                                              {"kill", "段位" + std::to_string(i)}, {"killIcon", "LT_grade_5"},
                                              {"killSection", 4 + i / 3},  {"cStepPrize4", "99999|908001,1"}};
                    },
                    6);
        for (const char* t : {kArenaGradeTable, kArenaRewardTable, kArenaModelTable, kDayActivityTable,
                              "mydb_VipConfig_tbl", "mydb_item_base_tbl"}) {
            loadDataTable(t);
        }
        loadEffectAniTable();
        Lock_Function_List()[kArenaFunction].Learned = true;
        Actor_Data role;
        role.Name = "云中客";
        role.TmpId = 1;
        role.viplvl = 1;
        role.dwARBattlePoint = 4000;
        role.YiFu_Ani_ID = 201002;
        role.WuQi_Ani_ID = 60003;
        Player_AddPlayer(playerActorKey(1), role, true);
    }
};

// Built on the first call and kept until the program ends: the library may run a benchmark
// function several times, and a later run finds what the earlier ones left.
Setup& setup() {
    static Setup s;
    return s;
}

engine::Node* scene() { return engine::Director::instance().runningScene(); }


// Without a root or a running scene nothing is added, so a screen function's result can be passed
// straight in.
void push(engine::Node* root) {
    if (root && scene()) scene()->addChild(root);
}

void BM_ArenaMainOpen(benchmark::State& state) {
    setup();
    state.counters["open_ms"] =
        benchtiming::openMs(state, [] { push(UI_LeiTai_Main()); }, [] { CloseUI_LeiTai_Main(); });
}
BENCHMARK(BM_ArenaMainOpen);

void BM_ArenaRecord28_69(benchmark::State& state) {
    setup();
    push(UI_LeiTai_Main());
    netData::stQueryARRankInfo_Ret record;
    record.set_myrank(5);
    record.set_allarpoint(4000);
    for (int i = 0; i < kHistory; ++i) {
        netData::ARRec* row = record.add_infos();
        row->set_eventtime(1700000000 + i * 3600);
        row->set_sztargetname(Return_ASC("对手" + std::to_string(i)));
        row->set_winpoint(i % 13);
        row->set_bwin(i % 2);
    }
    std::vector<double> us;
    // The answer and the frame's redraw of the open screen.
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&] {
            CallBack_28_69(record);
            runMarkedRedraws();
        }));
    }
    // The same record is sent in each round, so exactly 200 rows also shows that an answer
    // replaces the history: appending would give 600 after three rounds.
    if (Get_LeiTai_DATA().infos.size() != kHistory) state.SkipWithError("the history was not kept");
    state.counters["answer_ms"] = benchtiming::median(us) / 1000;
    CloseUI_LeiTai_Main();
}
BENCHMARK(BM_ArenaRecord28_69);

void BM_ArenaCarouselFrame(benchmark::State& state) {
    setup();
    push(UI_LeiTai_Main());
    netData::stArSignUp_Ret ok;
    CallBack_28_63(ok);
    // SkipWithError does not leave the function, so the screen is still closed below.
    if (arenaCarousel().timer == 0) state.SkipWithError("the carousel does not turn");
    // The mean, so that the frames that swap the model (one in six) count.
    state.counters["frame_us"] = benchtiming::meanMicros(state, [] { setup().engine.frames(1); });
    CloseUI_LeiTai_Main();
}
BENCHMARK(BM_ArenaCarouselFrame);

void BM_ArenaHistory200(benchmark::State& state) {
    setup();
    std::vector<ARRec> rows;
    for (int i = 0; i < kHistory; ++i) rows.push_back({1700000000 + i * 3600, "对手" + std::to_string(i), i % 2, i % 13, i % 5 == 0});
    state.counters["open_ms"] = benchtiming::openMs(
        state, [&] { push(UI_LeiTai_History(rows)); }, [] { CloseUI_LeiTai_History(); });
}
BENCHMARK(BM_ArenaHistory200);

void BM_SiegeBadges7_43_200(benchmark::State& state) {
    setup();
    std::vector<netData::stBroadcastFightInfo> messages;
    for (int i = 0; i < kPlayers; ++i) {
        const uint32_t id = 10000 + static_cast<uint32_t>(i);
        // A repeated run finds the players of the first, so they are added once while the messages
        // are built anew. The ids from 10000 to 10199 stay clear of the main role's 1.
        if (!Player_GetPlayers(playerActorKey(id))) {
            Actor_Data a;
            a.TmpId = id;
            a.Name = "玩家" + std::to_string(i);
            a.ClanName = i % 2 ? "铁血" : "";
            Player_AddPlayer(playerActorKey(id), a);
            Actor_Data* added = Player_GetPlayers(playerActorKey(id));
            added->Sender = engine::Node::create();
            // The name plate is built by hand as a tagged child of the actor's node, so this
            // benchmark needs no drawing pass to have one.
            engine::Ref<engine::Text> plate = engine::Text::create("x", "Arial", 18);
            plate->setTag(kActorNamePlateTag);
            added->Sender->addChild(plate.get());
        }
        netData::stBroadcastFightInfo m;
        m.set_dwtmpid(id);
        m.set_nzone(1 + i % 3);
        m.set_nhitkill(i % 5);
        m.set_nkill(i);
        m.set_nkilled(i % 7);
        messages.push_back(m);
    }
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&] {
            // One sample covers all 200 messages, so the figure is for the whole batch: 2 ms would
            // be 10 microseconds a player.
            for (const auto& m : messages) CallBack_7_43(m);
        }));
    }
    state.counters["badges_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_SiegeBadges7_43_200);

void BM_SiegeHudTick(benchmark::State& state) {
    setup();
    netData::stFreshSiegeInfoToClient fight;
    fight.set_owntime(60);
    fight.set_endtime(1800);
    fight.set_wintime(900);
    fight.set_clanname(Return_ASC("青云门"));
    CallBack_7_40(fight);
    netData::stRefreshTopPlayerKillInfo ranks;
    for (int i = 0; i < 3; ++i) {
        auto* e = ranks.add_infos();
        e->set_killnum(10 - i);
        e->set_name(Return_ASC("杀手" + std::to_string(i)));
    }
    CallBack_7_42(ranks);
    // A tick without both overlays would time too little, so both are checked before the loop.
    if (!is_ON_WCZB() || !GetVisibleUI_WCZB_FightRank()) state.SkipWithError("the overlays did not open");
    std::vector<double> us;
    // A frame of a whole second: the countdown ticks in every one.
    for (auto _ : state) {
        us.push_back(benchtiming::micros([] { engine::Director::instance().runFrames(1, 1.0f, &setup().engine.clock); }));
    }
    state.counters["tick_us"] = benchtiming::median(us);
    // The engine is shared, so overlays left open would still be there in the frames of later
    // benchmarks.
    CloseUI_WCZB_Fighting();
    CloseUI_WCZB_FightRank();
}
BENCHMARK(BM_SiegeHudTick);

void BM_SiegeMainOpen(benchmark::State& state) {
    setup();
    netData::stOpenCityMasterUIRet record;
    record.set_nextopentime(1900000000);
    record.set_clanname(Return_ASC("青云门"));
    record.set_dwcityjointime(1200);
    const int jobs[] = {4, 3, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        auto* o = record.add_infos();
        o->set_clanjob(jobs[i]);
        o->set_sex(i % 2);
        o->set_name(Return_ASC("官员" + std::to_string(i)));
    }
    // The arming call, then a record that opens the screen; a record while it is open only
    // makes the data fresh for the next opening.
    UI_WCZB_Main();
    CallBack_7_37(record);
    // The first record opened the screen, so this one only refreshes the data, which the first
    // timed opening uses after the close.
    CallBack_7_37(record);
    CloseUI_WCZB_Main();
    state.counters["open_ms"] = benchtiming::openMs(state, [] { push(UI_WCZB_Main()); },
                                                    [&] {
                                                        // The record goes before the close, because it is an
                                                        // open screen that takes it as fresh data alone; the
                                                        // next timed opening relies on that.
                                                        CallBack_7_37(record);
                                                        CloseUI_WCZB_Main();
                                                    });
}
BENCHMARK(BM_SiegeMainOpen);

}  // namespace
