// The main-thread post queue: worker threads (socket, HTTP, image loading) post work here and
// the frame drains it on the main thread, in posting order.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainQueue {
public:
    // Thread-safe.
    void post(std::function<void()> fn);
    // Runs what was posted before the call, each inside the error boundary. Work posted while
    // draining waits for the next drain. Returns how many ran.
    size_t drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

MainQueue& mainQueue();

}  // namespace engine
