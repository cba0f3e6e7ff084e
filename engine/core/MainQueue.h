// The main-thread post queue: worker threads (socket, HTTP, image loading) post work here and
// the frame drains it on the main thread, in posting order.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
public:
    // Thread-safe. items: how many pieces of work fn stands for (the messages of one socket
    // read), as pending() and drain() count them.
    void post(std::function<void()> fn, size_t items = 1);
    // Runs what was posted before the call, each inside the error boundary. Work posted while
    // draining waits for the next drain. Returns how many items ran.
    size_t drain();
    // The items waiting.
    size_t pending() const;

private:
    struct Work {
        std::function<void()> fn;
        size_t items;
    };
    mutable std::mutex mutex_;
    std::vector<Work> queue_;
    size_t pending_ = 0;
    // The list the last drain ran, emptied and kept for the posts after the next (main thread):
    // a frame's drain allocates nothing once the lists have grown.
    std::vector<Work> spare_;
};

MainQueue& mainQueue();

}  // namespace engine
