#include "engine/core/MainQueue.h"

#include "engine/core/Error.h"

namespace engine {

void MainQueue::post(std::function<void()> fn, size_t items) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(fn), items});
    pending_ += items;
}

size_t MainQueue::drain() {
    // A drain from within a piece of work finds the spare list lent out and uses one of its own.
    std::vector<Work> batch = std::move(spare_);
    size_t items = 0;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
        items = pending_;
        pending_ = 0;
    }
    // By position: work posted meanwhile goes to the queue, not to this list.
    for (size_t i = 0; i < batch.size(); ++i) guarded("main queue", batch[i].fn);
    batch.clear();
    if (spare_.capacity() == 0) spare_ = std::move(batch);
    return items;
}

size_t MainQueue::pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

MainQueue& mainQueue() {
    static MainQueue q;
    return q;
}

}  // namespace engine
