// Auto-fight's tick with 300 actors and 100 drops in view, and one frame of the potion timer
// with 100 potion stacks carried. The tick measured is the longest kind: no drop qualifies
// (each belongs to another player), so the pick-up step walks the whole drop list, and no actor
// is hostile (peace mode, friendly monsters), so the target search walks the whole registry
// every tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "benchmarks/BenchWorld.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoPotion.h"
#include "client/hud/PlayerRelation.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "benchmarks/BenchTiming.h"

namespace {

void populate() {
    client::Actor_Data& role = *client::Player_GetPlayers();
    role.btPKModel = client::kPKModePeace;
    for (int n = 0; n < 300; ++n) {
        const bool monster = n % 2 == 0;
        const client::ActorKey key =
            monster ? client::ActorKey("Monster-" + std::to_string(600000 + n))
                    : client::playerActorKey(static_cast<uint32_t>(700000 + n));
        client::Actor_Data a;
        a.Type = monster ? client::kActorMonster : client::kActorPlayer;
        *a.LogicPos = {30 + n % 30, 30 + n / 30};
        a.PointPos->x = static_cast<double>(a.LogicPos->x * 64 + 32);
        a.PointPos->y = static_cast<double>(a.LogicPos->y * 64 + 32);
        a.Attribute->HP = 100;
        a.Attribute->Level = 80;
        a.Attribute->Type = monster ? 6 : 0;  // friendly monsters
        client::Player_AddPlayer(key, a);
    }
    auto& drops = client::DropsManager::get_instance().all_drops_info;
    for (int n = 0; n < 100; ++n) {
        const client::ActorKey key = "Item-" + std::to_string(800000 + n);
        client::DropItemDes& d = drops[key];
        d.id_for_player_create = key;
        d.itemid = 943001;
        d.x = 35 + n % 10;
        d.y = 35 + n / 10;
        d.dwTmpID = 800000 + n;
        d.ownerid = 12345;  // another player's, held for him
        d.nFreeTime = 60;
    }
}

void BM_AutoFightTick300Actors(benchmark::State& state) {
    BenchWorld w(2006, 45, 46);
    client::loadItemBaseTable();
    populate();
    client::AutoFight();
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client::autoFightTick(client::kAutoFightTick);
        const auto end = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(end - start).count();
        each.push_back(us);
        state.SetIterationTime(us * 1e-6);
    }
    if (client::autoFightTarget()) state.SkipWithError("a target was found");
    client::AutoFight();
    state.counters["tick_us"] = benchtiming::median(each);
}
BENCHMARK(BM_AutoFightTick300Actors)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 100 stacks of HP potions carried, HP below the line: every frame past its countdown tries
// them from the highest grade down; every stack is cooling, so each try reads them all.
void BM_PotionTimerFrame(benchmark::State& state) {
    BenchWorld w(2006, 45, 46);
    client::loadItemBaseTable();
    client::loadDataTable("mydb_Medicine_tbl");
    for (int n = 0; n < 100; ++n) {
        client::Item_Data& item = client::Item_Create(900000 + n, 943001 + n % 2);
        item.btLocation = client::LOC.BAG;
        item.dwCount = 10;
    }
    client::g_item_cd[943001] = client::g_item_cd[943002] = 1e12;
    client::Actor_Data& role = *client::Player_GetPlayers();
    role.Attribute->Level = 60;
    role.Attribute->HPMax = 1000;
    role.Attribute->HP = 100;
    client::AutoFightSettings& s = client::autoFightSettings();
    s.addBlood = 1;
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client::autoPotionFrame(1.0 / 60);
        const auto end = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(end - start).count();
        each.push_back(us);
        state.SetIterationTime(us * 1e-6);
    }
    state.counters["frame_us"] = benchtiming::median(each);
}
BENCHMARK(BM_PotionTimerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
