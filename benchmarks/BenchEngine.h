// The engine alone for the benchmarks, headless on the virtual clock: an empty scene running
// on a target platform (a phone by default); the director empty, the desktop platform and no
// clock again when it ends. The benchmark's own fixture adds the client parts it measures.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"

struct BenchEngine {
    engine::VirtualClock clock;
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    explicit BenchEngine(engine::TargetPlatform platform = engine::TargetPlatform::Android) {
        engine::setClock(&clock);
        engine::setTargetPlatform(platform);
        engine::Director::instance().reset();
        engine::Director::instance().runWithScene(scene);
    }
    ~BenchEngine() {
        engine::Director::instance().reset();
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        engine::setClock(nullptr);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;
    // n frames of 1/60 s.
    void frames(int n) { engine::Director::instance().runFrames(n, 1.0f / 60, &clock); }
};
