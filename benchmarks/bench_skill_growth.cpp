// The skill star-up screen on the headless engine with the shipped stage rows, skill rows and
// layouts: opening it (layout, copies, detail panel) in milliseconds (target: 16 ms or less),
// one 7-28 star-up reply with its redraw in milliseconds (target: 1 ms or less), and the
// stars' fight value of the eight sword and staff skills at stage 10 with nine stars in
// microseconds (target: 20 us or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "about_fight.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillGrowth.h"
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

constexpr int64_t kSkills[] = {100100, 100200, 100300, 100400, 200100, 200200, 200300, 200400};

struct Screen : BenchGameScene {
    explicit Screen(int64_t stage, int64_t stars) {
        client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/skill_star_up.json");
        client::loadDataTable(client::kSkillTable);
        client::loadDataTable(client::kSkillLearnTable);
        client::loadDataTable("mydb_item_base_tbl");
        client::loadDataTable("mydb_chongwu_tbl");
        client::loadSysMsgTable();
        addRole(stage, stars);
        frames(2);
    }
    // The role at stage with stars in each of the eight skills, in place of the one before.
    static void addRole(int64_t stage, int64_t stars) {
        client::Actor_Data role;
        role.Attribute->Level = 60;
        role.dwGold = 500000;
        for (int64_t id : kSkills) {
            client::Actor_Skill_Data s{.nID = id, .nLevel = stage};
            s.nSkillGradeLevel = stars;
            role.Attribute->Skill.push_back(s);
        }
        client::Player_AddPlayer(client::playerActorKey(1), std::move(role), true);
    }
};

void BM_SkillStarUpOpen(benchmark::State& state) {
    Screen s(3, 4);
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client::PushUI(client::UI_Skill_LVUP());
        const auto end = std::chrono::steady_clock::now();
        each.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        client::CloseUI_Skill_LVUP();
        s.frames(1);
        state.ResumeTiming();
    }
    state.counters["open_ms"] = benchtiming::median(each);
}
BENCHMARK(BM_SkillStarUpOpen)->Unit(benchmark::kMillisecond);

void BM_SkillStarUpReply(benchmark::State& state) {
    Screen s(3, 4);
    client::PushUI(client::UI_Skill_LVUP());
    s.frames(1);
    netData::stUpGradeSkillValueRet ret;
    ret.set_berrcode(0);
    ret.set_nskillid(200100);
    ret.set_ngradeval(7);
    ret.set_brate(1);
    std::vector<double> each;
    int64_t n = 0;
    for (auto _ : state) {
        // Every other reply critical, so both labels are drawn.
        ret.set_brate(++n % 2 == 0 ? 2 : 1);
        const auto start = std::chrono::steady_clock::now();
        client::CallBack_7_28(ret);
        const auto end = std::chrono::steady_clock::now();
        each.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        if (n % 64 == 0) {
            state.PauseTiming();
            s.frames(200);  // the labels fade out
            // The stars climb with every reply: the screen closes (giving the role what it
            // reached) and opens again on the role as it started, so the replies never run
            // past the shipped stages.
            client::CloseUI_Skill_LVUP();
            s.frames(1);
            Screen::addRole(3, 4);
            client::PushUI(client::UI_Skill_LVUP());
            s.frames(1);
            state.ResumeTiming();
        }
    }
    state.counters["reply_ms"] = benchtiming::median(each);
}
BENCHMARK(BM_SkillStarUpReply)->Unit(benchmark::kMillisecond);

void BM_GetSkillFV(benchmark::State& state) {
    Screen s(10, 9);
    std::vector<double> each;
    int64_t fv = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fv = client::Get_Skill_FV();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fv);
        each.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["fv_us"] = benchtiming::median(each);
}
BENCHMARK(BM_GetSkillFV)->Unit(benchmark::kMicrosecond);

}  // namespace
