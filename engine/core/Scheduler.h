// The scheduler: entries with an interval (0 = every frame), each called at most once per
// frame with the seconds since its last call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ScheduleId = uint64_t;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    // An entry added while the scheduler is ticking first runs in the next frame.
    ScheduleId schedule(Callback fn, float interval, bool paused = false);
    // Calls fn once after delay seconds, then removes it.
    ScheduleId scheduleOnce(std::function<void()> fn, float delay);
    // Safe from inside the entry's own call.
    void unschedule(ScheduleId id);
    void unscheduleAll();
    void setPaused(ScheduleId id, bool paused);
    bool isScheduled(ScheduleId id) const;
    size_t entryCount() const;

    // One frame's pass with the frame's time step.
    void tick(float dt);

private:
    struct Entry {
        ScheduleId id;
        // Shared with the pass that calls it, which holds it through its own call: an entry
        // called every frame is not copied every frame.
        std::shared_ptr<const Callback> fn;
        float interval;
        float elapsed;
        bool paused;
        bool removed;
        bool once;
        uint64_t addedInPass;
    };
    std::vector<Entry> entries_;
    ScheduleId nextId_ = 1;
    uint64_t pass_ = 0;
    bool ticking_ = false;
};

}  // namespace engine
