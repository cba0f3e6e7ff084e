// The weather on the headless engine with the shipped presets and art: the cloud layer's frame
// step with all 99 clouds in view and their nodes made, in microseconds (target: 50 us or
// less); and a whole frame with rain or snow falling at the full effect level and the grey
// overlay, in milliseconds (target: 0.5 ms or less); and one ambient-speech check of 50
// triggers over 300 NPCs, in microseconds (target: 50 us or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "benchmarks/BenchEngine.h"
#include "client/effects/AmbientSpeech.h"
#include "client/effects/Particles.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/Weather.h"
#include "client/frame/DataTables.h"
#include "client/frame/ImageCache.h"
#include "client/frame/Timer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Layout.h"
#include "benchmarks/BenchTiming.h"

using namespace engine;

namespace {

struct World : BenchEngine {
    Ref<Layout> layer = Layout::create();
    World() {
        files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
        reset();
        client::loadTimerFacility();
        scene->addChild(layer.get());
        client::weatherWorld() = {
            .mainRolePoint = [] { return std::optional<Vec2>(Vec2{2000, 1500}); },
            .mapWidthCells = [] { return std::optional<int64_t>(114); },
        };
        client::sceneEffectHooks() = {
            .layer = [this] { return layer.get(); },
            .renderMap = [] { return Vec2{-1520, -1180}; },
            .actorPointPos = {},
        };
        client::seedParticleRandom(1);
        client::Particle_SetLevel(2);
    }
    ~World() {
        client::weatherWorld() = {};
        client::sceneEffectHooks() = {};
        reset();
        files().setResourceRoot({});
    }
    static void reset() {
        client::resetWeather();
        client::resetTimers();
        client::resetParticles();
        client::resetImageCache();
    }
};

void BM_CloudLayerAllInView(benchmark::State& state) {
    World w;
    client::loadWeatherEffectModule();
    randomSource().seed(1);
    // Every cloud inside the screen, drifting as built but never far enough to leave it.
    for (client::Cloud_Data& c : client::cloudList()) {
        c.x = static_cast<double>(randomSource().uniformInt(0, 900));
        c.y = static_cast<double>(randomSource().uniformInt(0, 600));
        c.speedx = 0;
    }
    client::set_CloudEff(true);
    client::BaseScene_Render({});
    std::vector<double> us;
    float shift = 0;
    for (auto _ : state) {
        shift = shift > 10 ? 0 : shift + 0.5f;
        const auto start = std::chrono::steady_clock::now();
        client::BaseScene_Render({shift, 0});
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["frame_us"] = benchtiming::median(us);
    state.counters["nodes"] = static_cast<double>(w.layer->getChildren().size());
}
BENCHMARK(BM_CloudLayerAllInView);

// 0 rain, 1 snow.
void BM_WeatherFrame(benchmark::State& state) {
    World w;
    client::Weather_Setting(state.range(0) == 0 ? "Rain" : "Snow", 2);
    // Up to the emitters' steady state: snow lives up to 6 s.
    w.frames(420);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.frames(1);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["frame_ms"] = benchtiming::median(ms);
    const client::WeatherLayers layers = client::weatherLayers();
    const Node* emitter = layers.rain ? layers.rain : layers.snow;
    state.counters["particles"] = emitter ? static_cast<double>(emitter->getChildren().size()) : 0;
}
BENCHMARK(BM_WeatherFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One ambient-speech check on a map with 50 triggers (time-of-day triggers off their minute and
// nearness triggers whose NPCs stand out of reach, so that every trigger scans) over 300 NPCs.
void BM_AmbientSpeechCheck(benchmark::State& state) {
    World w;
    std::string zhu = "{", zi = "{";
    for (int i = 1; i <= 50; ++i) {
        const bool timed = i % 2 == 0;
        zhu += (i > 1 ? "," : "") + std::string("\"") + std::to_string(i) +
               "\": {\"MapID\": 1004, \"TriggerType\": " + (timed ? "0" : "1") +
               ", \"Time\": \"25:00\", \"Distance\": 3, \"TimeInterval\": 30, \"DialogueID\": " +
               std::to_string(i) + "}";
        zi += (i > 1 ? "," : "") + std::string("\"") + std::to_string(i) +
              "\": {\"NpcID\": " + std::to_string(70000 + i) +
              ", \"Content\": \"line\", \"Chance\": 0, \"NextID\": 0}";
    }
    const client::DataTable triggers =
        client::readDataTable("mydb_npcduihuazhu_tbl", zhu + "}", "bench");
    const client::DataTable lines = client::readDataTable("mydb_npcduihuazi_tbl", zi + "}", "bench");
    client::useSpeechTables(&triggers, &lines);
    std::vector<client::SpeechActor> npcs;
    for (int i = 0; i < 300; ++i) {
        npcs.push_back({.key = "npc-" + std::to_string(i), .templateId = 70001 + i % 50,
                        .cellX = 100.0 + i, .cellY = 100, .alive = true, .node = nullptr});
    }
    client::speechWorld() = {
        .mapId = [] { return int64_t{1004}; },
        .npcs = [&npcs] { return npcs; },
        .actor = [](const client::ActorKey&) { return std::optional<client::SpeechActor>(); },
        .mainRoleCell = [] { return std::optional<std::pair<double, double>>({0, 0}); },
    };
    client::setCheckGroup();
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(client::checkForEasterEgg(2));
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["check_us"] = benchtiming::median(us);
    client::speechWorld() = {};
    client::resetAmbientSpeech();
}
BENCHMARK(BM_AmbientSpeechCheck);

}  // namespace
