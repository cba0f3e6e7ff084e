/*
 * Calls callbacks at intervals measured by adding up the steps given to tick. Scheduling appends
 * to one list that tick walks in order, so entries due in the same frame run in the order they
 * were added. Removal during a pass only marks an entry, and the end of the pass erases the marked
 * ones, so a callback can cancel entries without shifting the walk's indexes.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace engine {

ScheduleId Scheduler::schedule(Callback fn, float interval, bool paused) {
    ScheduleId id = nextId_++;
    // A pass number is at least 1, so the 0 given outside a pass matches none and the very next
    // tick counts the entry.
    entries_.push_back({id, std::make_shared<const Callback>(std::move(fn)),
                        std::max(0.0f, interval), 0.0f, paused, false, false,
                        ticking_ ? pass_ : 0});
    return id;
}

ScheduleId Scheduler::scheduleOnce(std::function<void()> fn, float delay) {
    ScheduleId id = nextId_++;
    entries_.push_back(
        {id, std::make_shared<const Callback>([fn = std::move(fn)](float) { fn(); }),
         std::max(0.0f, delay), 0.0f, false, false, true, ticking_ ? pass_ : 0});
    return id;
}

void Scheduler::unschedule(ScheduleId id) {
    for (auto& e : entries_) {
        if (e.id == id) e.removed = true;
    }
    if (!ticking_) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }
}

void Scheduler::unscheduleAll() {
    for (auto& e : entries_) e.removed = true;
    if (!ticking_) entries_.clear();
}

void Scheduler::setPaused(ScheduleId id, bool paused) {
    for (auto& e : entries_) {
        if (e.id == id) e.paused = paused;
    }
}

bool Scheduler::isScheduled(ScheduleId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.removed; });
}

size_t Scheduler::entryCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void Scheduler::tick(float dt) {
    ++pass_;
    ticking_ = true;
    // Entries may be added while iterating; index-based and bounded by the count at start.
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].paused) continue;
        if (entries_[i].addedInPass == pass_) continue;
        entries_[i].elapsed += dt;
        if (entries_[i].elapsed + 1e-6f < entries_[i].interval) continue;
        float since = entries_[i].elapsed;
        // The overshoot is dropped, not carried over: at interval 0.5 with steps of 0.3, the call
        // comes at 0.6 and the next one 0.6 later.
        entries_[i].elapsed = 0;
        // Marked before the call, so isScheduled is already false inside the entry's own callback.
        if (entries_[i].once) entries_[i].removed = true;
        // Held: the callable must stay alive during its own call even if it unschedules itself
        // and the vector is compacted by a nested call.
        std::shared_ptr<const Callback> fn = entries_[i].fn;
        guarded("scheduler entry", [&] { (*fn)(since); });
    }
    ticking_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace engine
