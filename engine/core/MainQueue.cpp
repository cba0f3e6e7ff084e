#include "engine/core/MainQueue.h"

#include "engine/core/Error.h"

namespace engine {

void MainQueue::post(std::function<void()> fn, size_t items) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(fn), items});
    pending_ += items;
}

size_t MainQueue::drain() {
    std::deque<Work> batch;
    size_t items = 0;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
        items = pending_;
        pending_ = 0;
    }
    for (auto& work : batch) guarded("main queue", work.fn);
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
