// The continuation a story screen or overlay runs once when it closes.
#pragma once

#include <functional>
#include <utility>

namespace client {

// Takes the stored continuation out, then runs it: a continuation that opens the same screen
// again stores its own, and a second close finds nothing to run.
inline void runContinuation(std::function<void()>& stored) {
    std::function<void()> next = std::move(stored);
    stored = nullptr;
    if (next) next();
}

}  // namespace client
