// Timing helpers of the benchmarks that report a statistic of single calls: the wall-clock
// microseconds of one call, the median and the 99th percentile of a sample, and the mean
// milliseconds of opening a screen.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace benchtiming {

// The middle value of the sample (the upper one of an even count); 0 for an empty sample.
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Sorts the sample.
inline double p99(std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    return us[us.size() * 99 / 100];
}

template <class F>
double micros(F&& f) {
    using WallClock = std::chrono::steady_clock;
    const auto start = WallClock::now();
    f();
    return std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
}

// The mean wall-clock microseconds of f() over the run's iterations.
template <class F>
double meanMicros(benchmark::State& state, F&& f) {
    double us = 0;
    for (auto _ : state) us += micros(f);
    return us / static_cast<double>(state.iterations());
}

// The mean wall-clock milliseconds of open() over the run's iterations, each followed by an
// untimed close().
template <class Open, class Close>
double openMs(benchmark::State& state, Open open, Close close) {
    using WallClock = std::chrono::steady_clock;
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        open();
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
    return ms / static_cast<double>(state.iterations());
}

}  // namespace benchtiming
