// The dreamland's costs on the main thread:
//
// - opening the progress screen with its level path, five chests (all claimable) and its
//   timers, at level 15 of scene 2;
// - one frame with that screen open at level 50 of a finished run: the scroll follow, five
//   shaking chests, a moving arrow and the breathing mask;
// - one 2-138 through the model with the screen open: the redraw, the path and the refill line;
// - the card screen opened from a stored five-item record.
#include <benchmark/benchmark.h>

#include "about_logic_4.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/Timer.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandScreens.h"
#include "client/world/Actors.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

// Each benchmark constructs its own instance before its timing loop, so table loading, handler
// registration and the role stay out of the measured time. The helpers then drive the model with
// server messages instead of writing its fields directly.
struct Dreamland : BenchScreen {
    Dreamland() {
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_FantasyEvent_tbl",
              "src/config/mydb_FantasyPlayerExterior_tbl", "src/config/mydb_VipConfig_tbl",
              "src/config/mydb_FunctionOpen_tbl", "src/config/mydb_Sysmsg_tbl",
              "res/NewEffect/Effect_LL_Ani_3", "res/NewEffect/Effect_LL_Ani_4",
              "res/UIEditor/Code/DreamlandChildNode", "src/Activity/ActivityMsg"}) {
            require(path);
        }
        // The registrar is looked up by name, so this follows defineClientModules and the require
        // loop that ends with src/Activity/ActivityMsg. Handlers have to be bound before the first
        // message goes out through dispatch.
        findRegistrar("Activity_RegisterMsg")();
        loadTimerFacility();
        addBenchMainRole(90);
        Actor_Data* role = Player_GetPlayers();
        role->YiFu_Ani_ID = 201002;
        role->WuQi_Ani_ID = 60003;
        role->WuQi_ShaderMode = 7;
    }
    // Closes both screens whichever of them was opened; the card benchmark, for one, opens no
    // progress screen. A derived destructor runs before its base's, so the screens go while the
    // BenchScreen part still exists.
    ~Dreamland() {
        CloseUI_DreamlandHurdles();
        CloseUI_DreamlandReward();
    }

    // The level travels as scene * 100 + level: scene 2, level 15 is sent as 215. A level of 100
    // or more would run into the scene's digits.
    static void info(int scene, int level, int times, int eventId) {
        netData::stSendFantasyInfo m;
        m.set_nfantasysce(scene);
        m.set_nfantasylev(scene * 100 + level);
        m.set_ntimes(times);
        m.set_neventid(eventId);
        dispatch(make_cmd(2, 138), m);
    }
    // The first claimable entries carry 1 and the rest 0: 5 sets all five, while 2 would give 1,
    // 1, 0, 0, 0.
    static void chests(int claimable) {
        netData::stChestBoxInfo m;
        for (int i = 0; i < 5; ++i) m.add_nevent(i < claimable ? 1 : 0);
        dispatch(make_cmd(2, 143), m);
    }
    // Serializes the body on each call, so a timed message includes its encoding as well as the
    // handler's work. It enters at the director, past the framing and the main-thread queue.
    static void dispatch(int cmd, const google::protobuf::MessageLite& body) {
        LuaDirector::get_instance().msg_handler(MSG(cmd, body.SerializeAsString()));
    }
    void open() {
        if (engine::Node* root = UI_DreamlandHurdles()) scene->addChild(root);
    }
    void frames(int n) { engine::Director::instance().runFrames(n, 1.0f / 60, &clock); }
};

void BM_DreamlandHurdlesOpen(benchmark::State& state) {
    Dreamland d;
    Dreamland::info(2, 15, 12, 42);
    Dreamland::chests(5);
    d.open();
    CloseUI_DreamlandHurdles();
    // The untimed open and close above start the first-use texture loads; waiting for them here
    // keeps that work out of the measured openings.
    engine::textureCache().waitIdle();
    state.counters["open_ms"] =
        benchtiming::openMs(state, [&d] { d.open(); }, CloseUI_DreamlandHurdles);
    d.open();
    if (!GetVisibleUI_DreamlandHurdles() || !GetVisibleUI_DreamlandChildNode()) {
        state.SkipWithError("the progress screen did not open with its path");
    }
}
BENCHMARK(BM_DreamlandHurdlesOpen)->Unit(benchmark::kMillisecond);

void BM_DreamlandHurdlesFrame(benchmark::State& state) {
    Dreamland d;
    Dreamland::info(2, 50, 12, 0);
    Dreamland::chests(5);
    d.open();
    engine::textureCache().waitIdle();
    d.frames(30);  // the scroll, the shakes and the breathing are running
    double us = 0;
    for (auto _ : state) us += benchtiming::micros([&d] { d.frames(1); });
    // Level 50 has to bring passedCount to kDreamlandLevels; otherwise the frames were timed on an
    // unfinished run and the result is marked as an error.
    if (dreamlandData().passedCount != kDreamlandLevels) state.SkipWithError("not all passed");
    if (!GetVisibleUI_DreamlandHurdles()) state.SkipWithError("the progress screen did not open");
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DreamlandHurdlesFrame);

void BM_Dreamland2_138(benchmark::State& state) {
    Dreamland d;
    Dreamland::info(2, 15, 12, 42);
    d.open();
    engine::textureCache().waitIdle();
    int level = 15;
    double us = 0;
    for (auto _ : state) {
        // Steps through 1 to 49 and wraps: 15 gives 16, 48 gives 49, 49 gives 1. Two messages in a
        // row thus never carry the same level, so each one brings a change to draw.
        level = level % 49 + 1;
        us += benchtiming::micros([level] { Dreamland::info(2, level, 20, 12); });
    }
    state.counters["msg_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Dreamland2_138);

void BM_DreamlandCardsOpen(benchmark::State& state) {
    Dreamland d;
    const std::vector<DreamlandFlopItem> five{
        {957001, 5, 0}, {957002, 1, 1}, {957003, 1, 2}, {16000124, 2, 3}, {908002, 3, 4}};
    // A null root adds nothing to the scene, and the failure surfaces only in the visibility check
    // after the timing.
    auto open = [&d, &five] {
        if (engine::Node* root = UI_DreamlandReward(five, 1, 5)) d.scene->addChild(root);
    };
    open();
    CloseUI_DreamlandReward();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_DreamlandReward);
    open();
    if (!GetVisibleUI_DreamlandReward()) state.SkipWithError("the card screen did not open");
}
BENCHMARK(BM_DreamlandCardsOpen)->Unit(benchmark::kMillisecond);

}  // namespace
