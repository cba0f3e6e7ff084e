// The soul-banner lobby on the shipped layouts: a room list answer of 50 rooms with the list
// open (filter, sort and 50 rows loaded), and the room screen's opening with three member cards
// and their models.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_activities_3.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "client/app/Wiring.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/CodePage.h"
#include "client/frame/Layout.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace client;

namespace {

constexpr int kRooms = 50;

netData::PBSingleKFRoomInfo room(int index, int members) {
    netData::PBSingleKFRoomInfo r;
    r.set_index(index);
    r.set_requirescore(index * 100);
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

struct Setup {
    BenchEngine engine;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_lobby.json");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_room.json");
        Actor_Data role;
        role.Name = "成员0_0";
        role.Attribute->FightScore = 1000000;
        Player_AddPlayer(playerActorKey(5), role, true);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_RoomListAnswer50(benchmark::State& state) {
    setup();
    engine::Node* scene = engine::Director::instance().runningScene();
    if (engine::Node* root = UI_Multiplayer_FuBen_Enter(); root && scene) scene->addChild(root);
    if (!getMultiplayerFuBenEnterNode()) state.SkipWithError("the room list did not open");
    netData::stQueryKillRooms_Ret answer;
    for (int i = kRooms - 1; i >= 0; --i) *answer.add_infos() = room(i, 1 + i % 3);
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_28_74(answer); }));
    if (shownRooms().size() != kRooms) state.SkipWithError("not every room was shown");
    state.counters["answer_ms"] = benchtiming::median(us) / 1000;
    CloseUI_Multiplayer_FuBen_Enter();
}
BENCHMARK(BM_RoomListAnswer50);

void BM_RoomScreenOpen(benchmark::State& state) {
    setup();
    engine::Node* scene = engine::Director::instance().runningScene();
    const netData::PBSingleKFRoomInfo info = room(3, 3);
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

}  // namespace
