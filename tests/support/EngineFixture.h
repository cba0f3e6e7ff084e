// A fresh headless engine per test: a running scene, a virtual clock, nothing scheduled.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/MainQueue.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setClock(&clock);
        engine::Director::instance().reset();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::instance().reset();
        scene.reset();
        engine::mainQueue().drain();
        engine::setErrorHandler(nullptr);
        engine::setClock(nullptr);
    }
    // n frames of dt seconds on the virtual clock.
    void frames(int n, float dt = 1.0f / 60) {
        engine::Director::instance().runFrames(n, dt, &clock);
    }

    engine::VirtualClock clock;
    engine::Ref<engine::Scene> scene;
};

}  // namespace testsupport
