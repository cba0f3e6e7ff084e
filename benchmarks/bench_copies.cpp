// The soul-banner lobby on the shipped layouts: a room list answer of 50 rooms with the list
// open (filter, sort and 50 rows loaded), and the room screen's opening with three member cards
// and their models; a frame of the copy HUD with a wave banner growing, three dice rows sliding
// in and nine waiting, and 100 roll reports into the near chat.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_activities_3.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/copies/CopyHud.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/Dice.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/social/ChatFiling.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace client;

namespace {

constexpr int kRooms = 50;

// Builds room data from the index alone: room 3 requires a score of 300. The first member is the
// master, and names join room and member number, so no two members share one.
netData::PBSingleKFRoomInfo room(int index, int members) {
    netData::PBSingleKFRoomInfo r;
    r.set_index(index);
    r.set_requirescore(index * 100);
    // Status 1 goes to the multiples of 7, which is eight of the 50 rooms: 0, 7, 14 and on to 49.
    r.set_roomstatus(index % 7 == 0 ? 1 : 0);
    for (int m = 0; m < members; ++m) {
        netData::PBKillFlagMemberInfo* member = r.add_members();
        member->set_name(Return_ASC("成员" + std::to_string(index) + "_" + std::to_string(m)));
        member->set_ismaster(m == 0);
        member->set_sex(m % 2);
        member->set_mapid(1006);
        member->set_fightscorre(10000 + m);
    }
    return r;
}

// The client set up for the lobby and chat benchmarks. The engine is a member, so it exists before
// the constructor body wires the client, loads the layouts and adds the main role.
struct Setup {
    BenchEngine engine;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_lobby.json");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_room.json");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_hud.json");
        Actor_Data role;
        // The same name that room() gives the master of room 0, so the main role's name appears in
        // the list answer.
        role.Name = "成员0_0";
        // Far above the 4,900 that room 49, the most demanding one, requires.
        role.Attribute->FightScore = 1000000;
        Player_AddPlayer(playerActorKey(5), role, true);
    }
};

Setup& setup() {
    // Built on the first call and kept until the process ends, so three benchmarks share one
    // client. What one of them leaves open or stored is still there for the next.
    static Setup s;
    return s;
}

void BM_RoomListAnswer50(benchmark::State& state) {
    setup();
    engine::Node* scene = engine::Director::instance().runningScene();
    if (engine::Node* root = UI_Multiplayer_FuBen_Enter(); root && scene) scene->addChild(root);
    if (!getMultiplayerFuBenEnterNode()) state.SkipWithError("the room list did not open");
    netData::stQueryKillRooms_Ret answer;
    // Rooms are added from index 49 down to 0, so an order by rising index is not already given.
    // Member counts cycle through 1, 2 and 3.
    for (int i = kRooms - 1; i >= 0; --i) *answer.add_infos() = room(i, 1 + i % 3);
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_28_74(answer); }));
    // All 50 must be shown, so a filter that dropped some rooms would have made the measured work
    // smaller and is reported as an error.
    if (shownRooms().size() != kRooms) state.SkipWithError("not every room was shown");
    state.counters["answer_ms"] = benchtiming::median(us) / 1000;
    // The client is shared, so the list has to be closed for the benchmarks that follow.
    CloseUI_Multiplayer_FuBen_Enter();
}
BENCHMARK(BM_RoomListAnswer50);

void BM_RoomScreenOpen(benchmark::State& state) {
    setup();
    engine::Node* scene = engine::Director::instance().runningScene();
    // Declared outside the opening call because the screen gets a pointer to it. It has to outlive
    // every opening, and does so until the function returns.
    const netData::PBSingleKFRoomInfo info = room(3, 3);
    // The helper drives the benchmark loop itself, using the first function to open the screen and
    // the second to close it, and returns the opening time in milliseconds.
    const double ms = benchtiming::openMs(
        state,
        [&] {
            engine::Node* root = UI_Multiplayer_FuBen_Home(true, &info);
            if (root && scene) scene->addChild(root);
            benchmark::DoNotOptimize(root);
        },
        [] { CloseUI_Multiplayer_FuBen_Home(); });
    state.counters["open_ms"] = ms;
}
BENCHMARK(BM_RoomScreenOpen);

void BM_RollReports100(benchmark::State& state) {
    setup();
    std::vector<netData::stKillFlagGotRollItem> reports(100);
    for (int i = 0; i < 100; ++i) {
        // The reports cycle through eight items, three names and the points 1 to 6. Every tenth
        // one, from index 9 to 99, is marked as the final winner, which makes ten.
        reports[static_cast<size_t>(i)].set_itemid(908001 + i % 8);
        reports[static_cast<size_t>(i)].set_name(Return_ASC("队友" + std::to_string(i % 3)));
        reports[static_cast<size_t>(i)].set_point(1 + i % 6);
        reports[static_cast<size_t>(i)].set_finalgot(i % 10 == 9 ? 1 : 0);
    }
    std::vector<double> us;
    for (auto _ : state) {
        // The chat is not cleared between iterations, so each one files its 100 reports on top of
        // whatever the near chat still holds.
        us.push_back(benchtiming::micros([&] {
            for (const auto& r : reports) CallBack_28_108(r);
        }));
    }
    if (chatNearList().empty()) state.SkipWithError("no report reached the near chat");
    state.counters["reports_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_RollReports100);

void BM_CopyHudFrame(benchmark::State& state) {
    // This benchmark has its own game scene and does not call setup(), so it loads the HUD layout
    // and the tables itself and also works when run alone.
    BenchGameScene world;
    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_hud.json");
    loadItemBaseTable();
    loadDataTable("wx2_mydb_zuduifuben_tbl");
    auto frames = [&world](int n) { engine::Director::instance().runFrames(n, 1.0f / 60, &world.clock); };
    PushUI(UI_Multiplayer_FuBen_Fighting(true, 1000));
    engine::Node* hud = getMultiplayerFightNode();
    if (!hud) {
        state.SkipWithError("the copy HUD did not open");
        return;
    }
    int wave = 0;
    std::vector<double> us;
    for (auto _ : state) {
        // A new wave's banner and twelve fresh offers; the timed frame is the seventh after them,
        // where the banner grows, three rows slide and all twelve countdowns tick.
        resetDice();
        // Steps over the multiples of five: 1, 2, 3, 4, then 6. The number changes every time, so
        // each message announces a new wave.
        wave += wave % 5 == 4 ? 2 : 1;
        netData::stKillFlagInfo info;
        info.set_wave(wave);
        info.set_wavemax(60);
        info.set_maxcount(30);
        info.set_secsleft(600);
        info.set_nextwavetime(20);
        CallBack_28_98(info);
        // Twelve offers over eight item ids, so the last four repeat the first four items. The
        // second argument still differs for each.
        for (int i = 0; i < 12; ++i) Add_UIDice_Test(908001 + i % 8, i, 30, hud, kDiceAnswerFlag);
        // Six frames pass untimed, 0.1 s at 60 frames a second, and only the next one is sampled.
        // The library's own time covers the whole iteration, so frame_us is the figure to read.
        frames(6);
        us.push_back(benchtiming::micros([&] { frames(1); }));
    }
    if (diceRows().size() != 12) state.SkipWithError("the offers were not all held");
    // These checks read the rows of the last iteration. The first row must have moved past x =
    // -1000 and its countdown must be below the 30 it was given, otherwise the timed frame lacked
    // the slide or the countdown.
    if (diceRows()[0].Main_Node.get()->getPositionX() <= -1000) state.SkipWithError("the rows do not slide");
    if (diceRows()[0].left >= 30) state.SkipWithError("the countdowns do not tick");
    state.counters["frame_us"] = benchtiming::median(us);
    CloseUI_Multiplayer_FuBen_Fighting();
}
BENCHMARK(BM_CopyHudFrame)->Iterations(300);

}  // namespace
