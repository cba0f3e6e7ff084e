// Keeps frames one interval apart: after a frame, how long to wait before the next may start.
// A frame that overran its slot is followed at once, keeping the schedule; one that fell more
// than an interval behind starts the schedule again from now instead of rushing to catch up.
#pragma once

namespace engine::sdl {

class FramePacer {
public:
    // Seconds to wait, given the time now and the frame interval (both in seconds).
    double delayAfterFrame(double now, double interval);
    void reset() { next_ = -1; }

private:
    double next_ = -1;  // when the next frame is due
};

}  // namespace engine::sdl
