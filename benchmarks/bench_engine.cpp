// Engine costs per frame and per lookup, in nanoseconds per operation.
#include <benchmark/benchmark.h>

#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/Button.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

struct World {
    VirtualClock clock;
    Ref<Scene> scene = Scene::create();
    World() {
        setClock(&clock);
        Director::instance().reset();
        Director::instance().runWithScene(scene);
    }
    ~World() {
        Director::instance().reset();
        setClock(nullptr);
    }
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
    for (auto _ : state) Director::instance().runFrames(1, 1.0f / 60, &w.clock);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Frame);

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

// Widget hit testing: a tap that falls through 5,000 touch-enabled buttons to the last one.
static void BM_WidgetHitTest(benchmark::State& state) {
    World w;
    int hits = 0;
    for (int i = 0; i < 5000; ++i) {
        Ref<Button> b = Button::create();
        b->setContentSize({20, 20});
        b->setPosition(static_cast<float>(i % 40) * 24, static_cast<float>(i / 40) * 4 + 100);
        b->setTouchEnabled(true);
        b->addTouchEventListener([&hits](Widget*, int phase) { hits += phase == 2; });
        w.scene->addChild(b.get(), i % 3);
    }
    for (auto _ : state) input().tap({5, 5});  // lands on no button: every one is tested
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_WidgetHitTest);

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
