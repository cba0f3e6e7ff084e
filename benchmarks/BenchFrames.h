// Frames of the game scene timed one by one with nothing of the benchmark's open: the frames of
// the timers alone, to take from a frame timed with a screen open.
#pragma once

#include <vector>

#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "engine/core/Director.h"

// Thirty frames of dt seconds of the game scene as it stands.
inline std::vector<double> bareFrames(BenchGameScene& game, float dt) {
    std::vector<double> out;
    for (int i = 0; i < 30; ++i)
        out.push_back(benchtiming::micros([&] { engine::Director::instance().runFrames(1, dt, &game.clock); }));
    return out;
}
