#include "engine/sdl/FramePacer.h"

namespace engine::sdl {

double FramePacer::delayAfterFrame(double now, double interval) {
    if (interval <= 0) return 0;
    next_ = next_ < 0 ? now + interval : next_ + interval;
    if (next_ > now + interval) next_ = now + interval;  // the clock went back
    if (next_ > now) return next_ - now;
    if (now - next_ > interval) next_ = now;  // far behind: the schedule starts again from now
    return 0;
}

}  // namespace engine::sdl
