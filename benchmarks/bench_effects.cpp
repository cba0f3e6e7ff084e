// The effects layer: one headless frame with 1,000 animation plays (half timed, half
// fixed-period, on rows of the shipped frame tables with the sheets the build draws), 20
// emitters at the full effect level and 200 running looks, reported as the median frame in
// milliseconds (target: 1 ms or less); and a look put again on a node that already wears it,
// in nanoseconds (target: 100 ns or less, one identity comparison); and the frame loop's
// placement of 200 scene effects of every level, a quarter of them following an actor, in
// microseconds (target: 50 us or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "benchmarks/BenchEngine.h"
#include "client/effects/ActorAnimation.h"
#include "client/effects/Animation.h"
#include "client/effects/FrameTables.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/ImageCache.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

// Rows of the shipped frame tables, whose sheets the build's art tool draws: a skill effect
// and a model's standing and running bodies, as the world draws them.
constexpr const char* kSkillEffect = "Skill_Action/43008_start";
constexpr const char* kBodies[] = {"Role_Action/201002/201002_stand/A4",
                                   "Role_Action/201002/201002_run/A2"};

// The fire preset: about sixty live particles an emitter once it has run a second and a half.
const char* kPresets = R"([{"name": "火焰", "img": "res/Particle/file/04.png", "rendermode": 1,
  "initsize": 0, "createspeed": 1.5, "lifemin": 300, "lifemax": 1500, "initposx": -200,
  "initposx2": 960, "initposy": 0, "initposy2": 0, "initspeedx": -45, "initspeedx2": 222,
  "initspeedy": 73, "initspeedy2": 180, "powerx": 27, "powerx2": 175, "powery": 0,
  "powery2": 158, "r": 100, "g": 42, "b": 100, "r2": 69, "g2": 21, "b2": 0}])";

struct World : BenchEngine {
    World() {
        // The shipped frame tables, with the sheets the build draws after res/.
        files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
        reset();
        client::loadTimerFacility();
        client::loadEffectAniTable();
        client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json",
                                   client::FrameTable::Second);
        client::loadParticlePresets(kPresets, "bench");
        client::seedParticleRandom(1);
    }
    ~World() {
        reset();
        files().setResourceRoot({});
    }
    static void reset() {
        client::resetTimers();
        client::resetAnimations();
        client::resetParticles();
        client::resetShaderRegistry();
        client::resetImageCache();
        client::clearEffectAniTable();
        client::resetSceneEffects();
    }
};

void BM_FrameOfEffects(benchmark::State& state) {
    World w;
    for (int i = 0; i < 500; ++i) {
        const client::AnimationOwner owner("Monster-" + std::to_string(i));
        Ref<Node> timed = client::loadAnimation_Plus_s(kSkillEffect, 0.5, 0.5, -1, true, owner);
        Ref<Node> body = client::loadAnimation(kBodies[i % 2], -1, owner, nullptr, 0.15);
        w.scene->addChild(timed.get());
        w.scene->addChild(body.get());
    }
    for (int i = 0; i < 20; ++i) {
        Ref<Node> emitter = client::Create_Particle("火焰");
        w.scene->addChild(emitter.get());
    }
    client::FUN_Shader_Admin_Init();
    std::vector<Ref<Sprite>> marked;
    for (int i = 0; i < 200; ++i) {
        Ref<Sprite> s = Sprite::create();
        w.scene->addChild(s.get());
        if (i % 3 == 0) {
            client::FUN_Shader_MiaoBian(s.get(), 1 + i % 5);
        } else if (i % 3 == 1) {
            client::FUN_Shader_Point_Y(s.get());
        } else {
            client::FUN_Shader_Shine(s.get(), 99999, 0.05);
        }
        marked.push_back(s);
    }
    // Past the sheet loads and up to the emitters' steady state.
    w.frames(120);
    for (const char* name : {kSkillEffect, kBodies[0], kBodies[1]}) {
        const std::string sheet = std::string("res/NewEffect/") + name + "/ALL.png";
        if (!client::get_saved_img_data().count(sheet)) {
            state.SkipWithError("a sheet did not load: the frames would time stand-ins");
            return;
        }
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.frames(1);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["timers"] = static_cast<double>(client::Timer_TickedCount());
}
BENCHMARK(BM_FrameOfEffects)->Unit(benchmark::kMillisecond);

void BM_LookPutAgainOnANodeThatWearsIt(benchmark::State& state) {
    World w;
    Ref<Sprite> s = Sprite::create();
    w.scene->addChild(s.get());
    client::FUN_Shader_Close(s.get());
    for (auto _ : state) {
        client::FUN_Shader_Close(s.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LookPutAgainOnANodeThatWearsIt);

void BM_PlaceSceneEffects(benchmark::State& state) {
    World w;
    client::visibleSize = {960, 640};
    Ref<Node> layer = Node::create();
    w.scene->addChild(layer.get());
    Vec2 actor{800, 600};
    client::sceneEffectHooks() = {
        .layer = [&] { return layer.get(); },
        .renderMap = [] { return Vec2{}; },
        .actorPointPos = [&](const client::ActorKey&) -> std::optional<Vec2> { return actor; },
    };
    for (int i = 0; i < 200; ++i) {
        const int level = i % 4 - 1;
        std::optional<client::ActorKey> bound;
        if (i % 4 == 1) bound = client::ActorKey("Player-" + std::to_string(i));
        client::SceneEffectPtr e = client::Effect_Static_AddScene(
            {static_cast<float>(i * 5), static_cast<float>(i * 3)}, 999999999, level, i % 8 == 0,
            bound);
        e->Sender->addChild(Sprite::create().get());
    }
    Vec2 origin{-100, -50};
    std::vector<double> us;
    for (auto _ : state) {
        // The camera and the actor move every frame, as they do while the role walks.
        origin.x -= 1;
        actor.y += 1;
        const auto start = std::chrono::steady_clock::now();
        client::Effect_Static_Render(origin, 64);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(us.begin(), us.end());
    state.counters["place_us"] = us.empty() ? 0 : us[us.size() / 2];
    state.counters["effects"] = static_cast<double>(client::sceneEffectCount());
    client::sceneEffectHooks() = {};
}
BENCHMARK(BM_PlaceSceneEffects);

}  // namespace
