// The HUD's skill bar on the headless engine with the shipped skill rows, stage rows and
// layouts: a forced refresh (the slots rebuilt from the skill list, then the switch button,
// the four slots, their locks, pictures and wipes drawn) with 30 learned skills, in
// microseconds (target: 50 us or less). Every other refresh brings a new cooldown on slots 2 to
// 4, so half of them start wipes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "native/GameDirector.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"

using namespace engine;

namespace {

constexpr int kLearned = 30;

struct Bar : BenchGameScene {
    Bar() {
        client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/skill_bar.json");
        client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) +
                               "/res/layout/main/weapon_change.json");
        client::loadDataTable(client::kSkillTable);
        client::loadDataTable(client::kSkillLearnTable);
        client::loadDataTable("mydb_FunctionOpen_tbl");
        client::Actor_Data role;
        role.Attribute->Level = 60;
        // The four sword skills, the staff's and the bond skills first, then other skills the
        // bar leaves out, up to 30.
        const int64_t bar[] = {100100, 100200, 100300, 100400, 200100, 200200, 200300, 200400,
                               50000,  50002,  50003,  50004,  100000, 200000, 110200};
        for (int i = 0; i < kLearned; ++i) {
            const int64_t id = i < 15 ? bar[i] : 43051 + (i % 7);
            role.Attribute->Skill.push_back(client::Actor_Skill_Data{.nID = id, .nLevel = 1});
        }
        client::Player_AddPlayer(client::playerActorKey(1), std::move(role), true);
        client::PushUI(client::UI_Main_Skill());
        frames(2);
    }
};

void BM_SkillBarRefresh(benchmark::State& state) {
    Bar b;
    auto& skills = client::Player_GetPlayers()->Attribute->Skill;
    std::vector<double> each;
    int64_t n = 0;
    for (auto _ : state) {
        // A new cooldown on slots 2 to 4 every other refresh, as after a cast.
        const bool cooling = (++n % 2) == 0;
        for (int i = 1; i < 4; ++i) skills[static_cast<size_t>(i)].leftMs = cooling ? 3000 + n : 0;
        const auto start = std::chrono::steady_clock::now();
        client::UpdateUI_Main_Skill(true);
        const auto end = std::chrono::steady_clock::now();
        each.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["refresh_us"] = benchtiming::median(each);
}
BENCHMARK(BM_SkillBarRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
