// Engine costs per frame, per lookup, per touch and per removal. Allocations are counted on
// the main thread by the program's own operator new.
#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/BenchEngine.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/Button.h"
#include "tests/support/CountingAllocator.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

using WallClock = std::chrono::steady_clock;

double seconds(WallClock::duration d) { return std::chrono::duration<double>(d).count(); }

struct World : BenchEngine {
    World() : BenchEngine(TargetPlatform::Windows) {}
};

}  // namespace

// One frame with 10,000 nodes, 1,000 running actions and 500 scheduler entries.
static void BM_Frame(benchmark::State& state) {
    World w;
    std::vector<Node*> nodes;
    for (int i = 0; i < 100; ++i) {
        Ref<Node> group = Node::create();
        w.scene->addChild(group.get(), i % 7);
        for (int j = 0; j < 99; ++j) {
            Ref<Node> n = Node::create();
            group->addChild(n.get(), j % 5, j);
            nodes.push_back(n.get());
        }
    }
    for (int i = 0; i < 1000; ++i) {
        runAction(nodes[static_cast<size_t>(i) * 9], RepeatForever(RotateBy(1.0f, 360)));
    }
    int calls = 0;
    for (int i = 0; i < 500; ++i) {
        Director::instance().scheduler().schedule([&calls](float) { ++calls; }, 0);
    }
    const uint64_t before = testsupport::allocationsOnThisThread();
    for (auto _ : state) Director::instance().runFrames(1, 1.0f / 60, &w.clock);
    benchmark::DoNotOptimize(calls);
    state.counters["allocs_per_frame"] =
        static_cast<double>(testsupport::allocationsOnThisThread() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_Frame);

// One step of range(0) running actions on nodes three levels deep (groups of 100 under the
// scene), as the action manager takes them each frame.
static void BM_ActionSteps(benchmark::State& state) {
    World w;
    const auto count = static_cast<int>(state.range(0));
    Node* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 0) {
            Ref<Node> outer = Node::create(), inner = Node::create();
            w.scene->addChild(outer.get());
            outer->addChild(inner.get());
            group = inner.get();
        }
        Ref<Node> n = Node::create();
        group->addChild(n.get());
        runAction(n.get(), RepeatForever(RotateBy(1.0f, 360)));
    }
    actionManager().update(1.0f / 60);
    const uint64_t before = testsupport::allocationsOnThisThread();
    const auto start = WallClock::now();
    for (auto _ : state) actionManager().update(1.0f / 60);
    const double elapsed = seconds(WallClock::now() - start);
    const double steps = static_cast<double>(state.iterations()) * count;
    state.counters["allocs_per_step"] =
        static_cast<double>(testsupport::allocationsOnThisThread() - before) / steps;
    state.counters["step_ns"] = elapsed * 1e9 / steps;
    actionManager().clear();
}
BENCHMARK(BM_ActionSteps)->Arg(1000)->Arg(4000)->Arg(16000);

// Child lookup by tag among 10,000 children (the last one: the worst case).
static void BM_ChildByTag(benchmark::State& state) {
    Ref<Node> root = Node::create();
    for (int i = 0; i < 10000; ++i) {
        Ref<Node> n = Node::create();
        root->addChild(n.get(), 0, i);
    }
    for (auto _ : state) benchmark::DoNotOptimize(root->getChildByTag(9999));
}
BENCHMARK(BM_ChildByTag);

// A touch through 5,000 raw listeners that refuse it (every one is asked).
static void BM_TouchDispatch(benchmark::State& state) {
    World w;
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [](const Touch&) { return false; };
    for (int i = 0; i < 5000; ++i) {
        Ref<Node> n = Node::create();
        w.scene->addChild(n.get(), i % 11);
        input().addTouchListener(n.get(), std::make_shared<TouchListener>(*l));
    }
    for (auto _ : state) input().tap({10, 10});
}
BENCHMARK(BM_TouchDispatch);

// A tap on range(0) touch-enabled buttons at one z-order that reaches the one last in dispatch
// order (the first added, lowest in the scene): every button above it is asked and refuses.
static void BM_TapReachesLastButton(benchmark::State& state) {
    World w;
    int hits = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Ref<Button> b = Button::create();
        b->setContentSize({20, 20});
        // The first one at the tapped point, the others in rows above it.
        if (i > 0) {
            b->setPosition(static_cast<float>(i % 40) * 24, static_cast<float>(i / 40) * 4 + 100);
        }
        b->setTouchEnabled(true);
        if (i == 0) b->addTouchEventListener([&hits](Widget*, int phase) { hits += phase == 2; });
        w.scene->addChild(b.get(), 0);
    }
    const auto start = WallClock::now();
    for (auto _ : state) input().tap({5, 5});
    const double elapsed = seconds(WallClock::now() - start);
    if (hits != state.iterations()) state.SkipWithError("a tap missed the button");
    state.counters["tap_ms"] = elapsed * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TapReachesLastButton)
    ->Arg(625)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// 200 nodes of one screen, each with a running action and a touch listener, removed (with
// cleanup) and freed, among range(0) unrelated nodes elsewhere in the scene (in groups of 100)
// that have the same.
static void BM_Remove200AmongRunningActions(benchmark::State& state) {
    World w;
    auto refuse = [] {
        auto l = std::make_shared<TouchListener>();
        l->onBegan = [](const Touch&) { return false; };
        return l;
    };
    auto busyNode = [&](Node* parent) {
        Ref<Node> n = Node::create();
        parent->addChild(n.get());
        runAction(n.get(), RepeatForever(RotateBy(1.0f, 360)));
        input().addTouchListener(n.get(), refuse());
        return n.get();
    };
    Node* group = nullptr;
    for (int64_t i = 0; i < state.range(0); ++i) {
        if (i % 100 == 0) {
            Ref<Node> g = Node::create();
            w.scene->addChild(g.get());
            group = g.get();
        }
        busyNode(group);
    }
    Ref<Node> screen = Node::create();
    w.scene->addChild(screen.get());
    std::vector<Node*> doomed;
    double elapsed = 0;
    for (auto _ : state) {
        doomed.clear();
        for (int i = 0; i < 200; ++i) doomed.push_back(busyNode(screen.get()));
        const auto start = WallClock::now();
        for (Node* n : doomed) n->removeFromParent();
        const double took = seconds(WallClock::now() - start);
        elapsed += took;
        state.SetIterationTime(took);
        actionManager().update(0);  // the stopped actions leave the list
    }
    state.counters["removals_us"] = elapsed * 1e6 / static_cast<double>(state.iterations());
    actionManager().clear();
}
BENCHMARK(BM_Remove200AmongRunningActions)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Texture cache lookups by path among 500 cached textures.
static void BM_TextureCacheFind(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "bench_textures";
    fs::create_directories(dir);
    // A minimal PNG header is all the headless cache reads.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0,
                                 0,    13,  'I', 'H', 'D',  'R',  0,    0,    0, 32,
                                 0,    0,   0,   32,  8,    6,    0,    0,    0};
    std::vector<std::string> paths;
    for (int i = 0; i < 500; ++i) {
        std::string p = (dir / ("t" + std::to_string(i) + ".png")).string();
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
        textureCache().addImage(p);
        paths.push_back(p);
    }
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(textureCache().find(paths[i++ % paths.size()]));
    textureCache().removeAll();
    fs::remove_all(dir);
}
BENCHMARK(BM_TextureCacheFind);
