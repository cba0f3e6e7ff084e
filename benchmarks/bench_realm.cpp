// The realm levels' costs on the main thread, on the shipped 105-row realm table:
//
// - opening the realm screen with its browser and overview;
// - opening a nine-node realm's stage page (Click_Btns) with its redraw;
// - one panel reply 2-101 through its handler with the screen open (bonuses, overview,
//   browser, red dot);
// - a frame with the screen open on a page: the star band, the pointer, the power glow and a
//   pulsing node;
// - a frame with the trial HUD open: its countdown, damage timer, pointer and welcome box.
#include <benchmark/benchmark.h>

#include "about_logic_2.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/realm/RealmMsgs.h"
#include "client/realm/RealmPages.h"
#include "client/realm/RealmPointer.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/realm/RealmTrial.h"

using namespace client;

namespace {

struct Realms : BenchScreen {
    Realms() {
        defineClientModules();
        for (const char* path : {"src/config/mydb_jingjiexin_tbl", "src/config/mydb_InstanceInfo_tbl",
                                 "src/config/mydb_Sysmsg_tbl", "res/NewEffect/Effect_LL_Ani_3",
                                 "res/UIEditor/Code/Mian_JingJie", "res/UIEditor/Code/JingJie_FuBen"}) {
            require(path);
        }
        addBenchMainRole(60);
        loadTimerFacility();
    }
    ~Realms() {
        CloseUI_JingJie_FuBen();
        CloseUI_Mian_JingJie();
        frames(30);
    }
    void frames(int n) { engine::Director::instance().runFrames(n, 1.0f / 60, &clock); }
    static void panel(int realm, int subLevel, bool passed) {
        netData::stRealmPracticePanle_Ret m;
        m.set_nrealmlvl(realm);
        m.set_nlevel(subLevel);
        m.set_nrequire1(passed ? 1 : 0);
        CallBack_2_101(m);
    }
    void open() {
        if (engine::Node* root = UI_Mian_JingJie(false, nullptr)) scene->addChild(root);
    }
    void close() {
        CloseUI_Mian_JingJie();
        frames(30);
    }
};

void BM_RealmMainOpen(benchmark::State& state) {
    Realms r;
    Realms::panel(9, 4, false);
    r.open();
    r.close();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, [&r] { r.open(); }, [&r] { r.close(); });
    r.open();
    if (!GetVisibleUI_Mian_JingJie().has_value()) state.SkipWithError("the realm screen did not open");
}
BENCHMARK(BM_RealmMainOpen)->Unit(benchmark::kMillisecond);

void BM_RealmStagePageOpen(benchmark::State& state) {
    Realms r;
    r.open();
    Realms::panel(9, 4, true);
    engine::textureCache().waitIdle();
    double ms = 0;
    for (auto _ : state) {
        const double us = benchtiming::micros([] { Click_Btns(9); });
        ms += us / 1000;
        state.PauseTiming();
        closeAllRealmStagePages();
        state.ResumeTiming();
    }
    Click_Btns(9);
    if (!realmStagePageRoot(9)) state.SkipWithError("the stage page did not open");
    state.counters["open_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RealmStagePageOpen)->Unit(benchmark::kMillisecond);

void BM_RealmPanelReply(benchmark::State& state) {
    Realms r;
    r.open();
    Realms::panel(9, 4, false);
    netData::stRealmPracticePanle_Ret m;
    m.set_nrealmlvl(9);
    m.set_nlevel(5);
    m.set_nrequire1(0);
    const std::string body = m.SerializeAsString();
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&body] {
            netData::stRealmPracticePanle_Ret reply;
            reply.ParseFromString(body);
            CallBack_2_101(reply);
        });
    }
    if (!realmPanelReady() || !realmRedDot().has_value()) state.SkipWithError("the reply was not handled");
    state.counters["reply_ms"] = us / 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RealmPanelReply);

void BM_RealmScreenFrame(benchmark::State& state) {
    Realms r;
    r.open();
    Realms::panel(9, 4, true);
    Click_Btns(9);
    engine::textureCache().waitIdle();
    r.frames(60);
    engine::Node* breakButton = realmMainWidget(realmtag::kMainBreak);
    engine::Node* pointer = breakButton ? breakButton->getChildByTag(kRealmPointerTag) : nullptr;
    const float swayFrom = pointer ? pointer->getPositionX() : 0;
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&r] { r.frames(1); });
    }
    if (!realmStagePageRoot(9)) state.SkipWithError("the stage page is not open");
    if (!pointer || pointer->getPositionX() == swayFrom) state.SkipWithError("the pointer does not sway");
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RealmScreenFrame);

void BM_RealmTrialHudFrame(benchmark::State& state) {
    Realms r;
    Realms::panel(3, 2, false);
    // The trial's HUD on the game scene, where its welcome words are shown too.
    native::GameDirector::getInstance().run_game_scene();
    PushUI(UI_JingJie_FuBen());
    netData::stNoticeInstanceTime start;
    start.set_dwtime(100000);
    CallBack_2_47(start);
    CallBack_2_53();
    engine::textureCache().waitIdle();
    r.frames(60);
    const double left = realmTrialTimeLeft();
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&r] { r.frames(1); });
    }
    r.frames(7);  // past one tick of the countdown, however few frames were timed
    if (!Is_In_JingJieFuBen() || !Welcome_Node.get()) state.SkipWithError("the trial HUD is not open");
    if (realmTrialTimeLeft() >= left) state.SkipWithError("the countdown does not run");
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RealmTrialHudFrame);

}  // namespace
