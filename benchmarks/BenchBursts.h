// Bursts of one message: the cost of one copy with the frame's redraw, against 1,000 copies
// handled in one frame with its one redraw. A screen that redraws once a frame keeps the burst
// within a few single messages; one that redraws for every message costs a thousand.
//
//     burstCounters(state, [&] { CallBack_28_232(msg); });   // one_ms, burst_ms, burst_x
#pragma once

#include <benchmark/benchmark.h>

#include "benchmarks/BenchTiming.h"
#include "client/frame/FrameRedraw.h"

namespace benchbursts {

inline constexpr int kBurst = 1000;

// Each iteration times one message and its redraw, then kBurst messages and their redraw.
// Counters: one_ms and burst_ms (means), burst_x (their ratio).
template <class F>
void burstCounters(benchmark::State& state, F&& message) {
    double one = 0, burst = 0;
    for (auto _ : state) {
        one += benchtiming::micros([&] {
            message();
            client::runMarkedRedraws();
        });
        burst += benchtiming::micros([&] {
            for (int i = 0; i < kBurst; ++i) message();
            client::runMarkedRedraws();
        });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["one_ms"] = one / n / 1000;
    state.counters["burst_ms"] = burst / n / 1000;
    state.counters["burst_x"] = one > 0 ? burst / one : 0;
}

}  // namespace benchbursts
