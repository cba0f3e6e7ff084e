// The floating numbers of one hit on 20 targets, in the world on map 1004 with the HUD wired:
// a 7-9 of the main role's skill 43051 on 20 monsters around it, handled as the world handles
// it (the first target at once, then one every 0.05 s), each target with its hit effect and
// its critical number, until the last number has flown off.
//   entry_ms: the longest handled entry of a burst: the message's own call for the first
//             target, the frame that steps it for each later one (target: 0.2 ms or less);
//   frame_ms: the longest frame while the 20 numbers fly, once the last target was handled
//             (target: 0.3 ms or less);
//   in_flight: the most numbers seen on the number layer at once (20 when all fly together);
// each the median over the bursts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "about_fight_2.pb.h"
#include "benchmarks/BenchWorld.h"
#include "client/effects/FrameTables.h"
#include "client/hud/CombatHud.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillTable.h"
#include "client/world/CombatMsg.h"
#include "client/world/HudHooks.h"
#include "benchmarks/BenchTiming.h"

namespace {

constexpr int kTargets = 20;
constexpr uint32_t kFirstMonster = 5000;
constexpr int kMostFrames = 400;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

netData::stFightSeeAttack burst() {
    netData::stFightSeeAttack m;
    m.set_attackertmpid(1);
    m.set_targettmpid(kFirstMonster);
    m.set_skillid(43051);
    m.set_skilllev(1);
    for (uint32_t i = 0; i < kTargets; ++i) {
        m.add_sttargetwho(kFirstMonster + i);
        m.add_sttagnum(1200 + static_cast<int32_t>(i));
        m.add_ntaghp(40000);
        m.add_ntagmaxhp(50000);
        m.add_nspecialhp(0);
        m.add_cbalancetype(8);  // critical
    }
    return m;
}

void BM_HitBurst20Targets(benchmark::State& state) {
    BenchWorld world(1004, 20, 20);
    client::loadDataTable(client::kSkillTable);
    client::loadDataTable(client::kStatusTable);
    client::loadSysMsgTable();
    client::loadEffectAniTable();
    for (uint32_t i = 0; i < kTargets; ++i) {
        const client::ActorKey key("Monster-" + std::to_string(kFirstMonster + i));
        client::Player_Create(key, 0, client::CellPos{static_cast<int>(16 + i % 8), static_cast<int>(17 + i / 8)});
    }
    int shown = 0;
    client::worldHudHooks().numDisplay = [&shown](const std::optional<client::ActorKey>& key,
                                                  engine::Vec2 direction, int kind, int64_t value,
                                                  bool fromPet) {
        ++shown;
        client::Player_NumDisplay(key, direction, kind, value, fromPet);
    };
    for (int i = 0; i < 10; ++i) world.frame();  // a frame rate for the effects
    const netData::stFightSeeAttack msg = burst();
    std::vector<double> entries, flights;
    size_t inFlight = 0;  // the most numbers seen flying at once
    for (auto _ : state) {
        shown = 0;
        double entry = 0, flight = 0;
        Clock::time_point start = Clock::now();
        client::CallBack_7_9(msg);
        entry = msSince(start);
        for (int f = 0; f < kMostFrames; ++f) {
            const int before = shown;
            start = Clock::now();
            world.frame();
            const double ms = msSince(start);
            if (const engine::Node* layer = client::numberLayer()) {
                inFlight = std::max(inFlight, layer->getChildren().size());
            }
            if (shown > before) {
                entry = std::max(entry, ms);
            } else if (shown == kTargets) {
                flight = std::max(flight, ms);
                const engine::Node* layer = client::numberLayer();
                if (!layer || layer->getChildren().empty()) break;
            }
        }
        if (shown != kTargets) state.SkipWithError("not every target showed its number");
        entries.push_back(entry);
        flights.push_back(flight);
        state.SetIterationTime((entry + flight) * 1e-3);
    }
    state.counters["entry_ms"] = benchtiming::median(entries);
    state.counters["frame_ms"] = benchtiming::median(flights);
    state.counters["in_flight"] = static_cast<double>(inFlight);
}
BENCHMARK(BM_HitBurst20Targets)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
