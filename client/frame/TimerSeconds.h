// Whole seconds for a once-a-second countdown on a frame timer. The timer fires on the frame
// at or past each interval and starts the next interval from there, handing its callback the
// interval and the frame's overshoot; a countdown that takes one second off per firing loses
// that overshoot (about a second a minute at 60 frames a second). takeWholeSeconds adds what a
// firing hands over to `carry` and takes the whole seconds out of it, so the countdown keeps
// time at any frame rate. `carry` starts at 0 with each countdown.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace client {

inline int64_t takeWholeSeconds(double& carry, double seconds) {
    if (seconds > 0) carry += seconds;
    // A sum of frame times may fall short of a whole second by rounding alone.
    const double whole = std::floor(carry + 1e-9);
    carry = std::max(0.0, carry - whole);
    return static_cast<int64_t>(whole);
}

}  // namespace client
