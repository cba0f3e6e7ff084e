#include "engine/core/MainQueue.h"

#include "engine/core/Error.h"

namespace engine {

void MainQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

size_t MainQueue::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& fn : batch) guarded("main queue", fn);
    return batch.size();
}

size_t MainQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

MainQueue& mainQueue() {
    static MainQueue q;
    return q;
}

}  // namespace engine
