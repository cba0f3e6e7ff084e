// The main role's cast of a single-target skill with nothing selected: the nearest-enemy search
// over 300 actors (players, monsters and 50 pets whose owners are searched by name) and the
// cast itself. The owners stand last in the actor table, so each pet's search walks it all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "benchmarks/BenchWorld.h"
#include "client/hud/PlayerRelation.h"
#include "client/skills/SkillCast.h"
#include "client/skills/SkillTable.h"
#include "benchmarks/BenchTiming.h"

namespace {

// Type 2, MaxDis 60, no chase: every actor below is within reach.
constexpr int64_t kFarReachingSkill = 93201401;
constexpr int kPets = 50, kMonsters = 100, kPlayers = 150;

// 300 actors around the main role on map 2006: pets first, then monsters, then the players
// that own the pets. Peace mode spares every player and so every pet; the monsters are the
// enemies.
void populate() {
    client::Actor_Data& role = *client::Player_GetPlayers();
    role.btPKModel = client::kPKModePeace;
    role.Attribute->MP = 1000;
    int n = 0;
    const auto place = [&](const client::ActorKey& key, int type) {
        client::Actor_Data a;
        a.Type = type;
        *a.LogicPos = {10 + n % 30, 10 + n / 30};
        a.PointPos->x = static_cast<double>(a.LogicPos->x * 64 + 32);
        a.PointPos->y = static_cast<double>(a.LogicPos->y * 64 + 32);
        a.Attribute->HP = 100;
        a.Attribute->Level = 80;
        ++n;
        return a;
    };
    for (int i = 0; i < kPets; ++i) {
        const client::ActorKey key = "Monster-" + std::to_string(500000 + i);
        client::Actor_Data pet = place(key, client::kActorMonster);
        pet.Attribute->Type = 0;
        pet.MasterName = "owner" + std::to_string(i);
        client::Player_AddPlayer(key, pet);
    }
    for (int i = 0; i < kMonsters; ++i) {
        const client::ActorKey key = "Monster-" + std::to_string(600000 + i);
        client::Actor_Data m = place(key, client::kActorMonster);
        m.Attribute->Type = 0;
        client::Player_AddPlayer(key, m);
    }
    for (int i = 0; i < kPlayers; ++i) {
        const client::ActorKey key = client::playerActorKey(static_cast<uint32_t>(700000 + i));
        client::Actor_Data p = place(key, client::kActorPlayer);
        p.Name = "owner" + std::to_string(kPlayers - 1 - i);
        client::Player_AddPlayer(key, p);
    }
}

void BM_SendUseSkill300Actors(benchmark::State& state) {
    BenchWorld w(2006, 45, 46);
    client::loadDataTable(client::kSkillTable);
    populate();
    client::Actor_Data& role = *client::Player_GetPlayers();
    struct Placed {
        client::Actor_Data* actor;
        client::CellPos cell;
        client::MapPoint point;
    };
    std::vector<Placed> placed;
    for (const auto& [key, actor] : client::Player_GetAllPlayers()) {
        placed.push_back({actor.get(), *actor->LogicPos, *actor->PointPos});
    }
    std::vector<double> each;
    for (auto _ : state) {
        client::SetNowSelectedTar(client::kNoSelectedTar);
        role.ActionLevel = 7;
        const auto start = std::chrono::steady_clock::now();
        client::SendUseSkill(kFarReachingSkill);
        const auto end = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(end - start).count();
        each.push_back(us);
        state.SetIterationTime(us * 1e-6);
        if (role.ActionLevel >= client::kCastActionLevel) {
            state.SkipWithError("the cast did not play");
            break;
        }
        // The cast resolves on the client here, without a server: its targets heal again and
        // go back to their cells.
        for (const Placed& p : placed) {
            if (p.actor->Attribute) p.actor->Attribute->HP = 100;
            *p.actor->LogicPos = p.cell;
            *p.actor->PointPos = p.point;
        }
        w.frame();
    }
    state.counters["cast_us"] = benchtiming::median(each);
}
BENCHMARK(BM_SendUseSkill300Actors)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
