// A callback that may be replaced or cleared while it runs (a message handler that registers
// another one): the one running stays alive until the outermost call returns, without a copy
// of it for every call. Main thread only.
//
//     ReplaceableCall<const Message&> handler;
//     handler.set([](const Message& m) { ... });
//     if (handler) handler(message);
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class ReplaceableCall {
public:
    using Fn = std::function<void(Args...)>;

    ReplaceableCall() = default;
    ReplaceableCall(const ReplaceableCall&) = delete;
    ReplaceableCall& operator=(const ReplaceableCall&) = delete;

    // An empty fn clears.
    void set(Fn fn) {
        std::unique_ptr<Fn> next = fn ? std::make_unique<Fn>(std::move(fn)) : nullptr;
        if (depth_ > 0 && current_) retired_.push_back(std::move(current_));
        current_ = std::move(next);
    }

    explicit operator bool() const { return current_ != nullptr; }

    // Calls the callback set now; nothing when there is none.
    void operator()(Args... args) {
        Fn* fn = current_.get();
        if (!fn) return;
        ++depth_;
        Leave leave{*this};
        (*fn)(std::forward<Args>(args)...);
    }

private:
    struct Leave {
        ReplaceableCall& call;
        ~Leave() {
            if (--call.depth_ > 0 || call.retired_.empty()) return;
            // Taken out first: the end of a replaced callback may set another one.
            std::vector<std::unique_ptr<Fn>> ended = std::move(call.retired_);
            call.retired_.clear();
        }
    };

    std::unique_ptr<Fn> current_;  // on the heap, so that it stays where it is when replaced
    std::vector<std::unique_ptr<Fn>> retired_;
    int depth_ = 0;
};

}  // namespace engine
