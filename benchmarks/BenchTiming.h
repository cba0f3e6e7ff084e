// Timing helpers of the benchmarks that report a percentile of single calls: the wall-clock
// microseconds of one call and the 99th percentile of a sample.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace benchtiming {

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

}  // namespace benchtiming
