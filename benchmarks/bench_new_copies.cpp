// The new multiplayer copies on the shipped layouts and tables: the copy list's opening with its
// ten rows and the reward strip, a room answer of 50 rooms with the list open, and a frame of
// the fight HUD on a copy map among 300 actors, where the play tick looks for a near monster and
// the arrow tick points at the wave's spot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "about_activities_4.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/NewCopies.h"
#include "client/copies/NewCopyHud.h"
#include "client/copies/NewCopyList.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/ui/ListView.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

constexpr int kRooms = 50, kActors = 300;

// The layouts and tables of the new copies, and the game scene their screens are shown on.
void loadNewCopyScreens() {
    native::GameDirector::getInstance().run_game_scene();
    for (const char* file : {"new_copies.json", "item_cell.json", "daohu.json"})
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
    loadItemBaseTable();
    loadDataTable("mydb_InstanceInfo_tbl");
    loadDataTable("mydb_Juqing_tbl");
}

netData::stMulRoomInfo room(int index) {
    netData::stMulRoomInfo r;
    r.set_index(index);
    r.set_copyid(6601);
    r.set_fightscore(index * 100);
    r.set_status(index % 7 == 0 ? 1 : 0);
    for (int m = 0; m < 1 + index % 3; ++m) {
        netData::stPlayerInfo* member = r.add_members();
        member->set_isroommaster(m == 0);
        member->set_szname(Return_ASC("成员" + std::to_string(index) + "_" + std::to_string(m)));
        member->set_fightscore(10000 + m);
        member->set_mapid(1006);
    }
    return r;
}

void BM_CopyListOpen(benchmark::State& state) {
    BenchWorld world(1004, 10, 40);
    loadNewCopyScreens();
    const double ms = benchtiming::openMs(
        state,
        [&] {
            PushUI(UI_UI_NewMultiply_FuBen());
            // The list makes its rows one a frame: the opening ends with the rows it holds.
            for (int f = 0; f < 10; ++f) world.frame();
        },
        [] { CloseUI_UI_NewMultiply_FuBen(); });
    PushUI(UI_UI_NewMultiply_FuBen());
    for (int f = 0; f < 10; ++f) world.frame();
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(getNewMultiFuBen(), 60310));
    if (!list || list->getItems().size() < 7) state.SkipWithError("the copy rows were not made");
    CloseUI_UI_NewMultiply_FuBen();
    state.counters["open_ms"] = ms;
}
BENCHMARK(BM_CopyListOpen);

void BM_NewRoomAnswer50(benchmark::State& state) {
    BenchWorld world(1004, 10, 40);
    loadNewCopyScreens();
    Player_GetPlayers()->Attribute->FightScore = 1000000;
    PushUI(UI_UI_NewMultiply_FuBen());
    if (!getNewMultiFuBen()) state.SkipWithError("the copy list did not open");
    netData::stMulRoomInfoByType answer;
    answer.set_copyid(6601);
    for (int i = 0; i < kRooms; ++i) *answer.add_infos() = room(i);
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_28_190(answer); }));
    if (getSelectNewMultiItem().RoomInfo.size() != kRooms) state.SkipWithError("the rooms were not taken");
    state.counters["answer_ms"] = benchtiming::median(us) / 1000;
    CloseUI_UI_NewMultiply_FuBen();
}
BENCHMARK(BM_NewRoomAnswer50);

void BM_NewCopyHudFrame(benchmark::State& state) {
    BenchWorld world(1004, 10, 40);
    loadNewCopyScreens();
    GameScene_SetMap(6601);
    if (!getNewMultiFightNode()) {
        state.SkipWithError("the new copy HUD did not open");
        return;
    }
    // Monsters and players far from the role, so that every play tick searches all of them.
    for (int i = 0; i < kActors; ++i) {
        const ActorKey key = (i % 2 ? "Monster-" : "Player-") + std::to_string(1000 + i);
        Player_Create(key, 0, CellPos{60 + i % 20, 60 + i / 20});
    }
    // Each iteration is a second of frames; its slowest frame is the one where the 1-s play tick
    // runs beside the arrow tick, and that frame is what is counted.
    std::vector<double> us;
    for (auto _ : state) {
        double slowest = 0;
        for (int f = 0; f < 60; ++f) slowest = std::max(slowest, benchtiming::micros([&] { world.frame(); }));
        us.push_back(slowest);
    }
    if (!getNewMultiFightNode()) state.SkipWithError("the HUD closed");
    state.counters["frame_us"] = benchtiming::median(us);
    CloseUI_NewMultiFuBen_Fight();
}
BENCHMARK(BM_NewCopyHudFrame)->Iterations(30);

}  // namespace
