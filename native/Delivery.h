// Received messages on their way to the main thread's handlers. The frames of one socket read
// travel together as a Delivery, and each layer they pass (the connection's sink, the game
// director, the client's dispatcher) is a MessageSink: a plain function and its context,
// called once for the whole run of messages, that takes the messages out one by one with
// next(). So a stream of small messages costs one call per layer per read, not a chain of
// calls per message.
//
// What each message is still asked for, in next(): whether its connection is still the live
// one, and whether every sink the run passes through is still the one set (a handler may
// close the connection, take a sink away or set another while it runs; the messages after it
// then go where things stand at their own moment).
//
//     void receive(void* self, native::Delivery& messages) {
//         while (const native::SMessage* m = messages.next()) handle(*m);
//     }
//     sink.set(&receive, this);
//     sink.run(messages);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/ReplaceableCall.h"
#include "native/Framing.h"
#include "native/SMessage.h"

namespace native {

class Delivery;

// Where received messages go. Either a plain function with its context, called with a run of
// messages, or a function of one message (called for each; it may replace itself while it
// runs: the one running lives on until it returns). Main thread only.
class MessageSink {
public:
    using Entry = void (*)(void* context, Delivery& messages);
    using OneByOne = std::function<void(const SMessage&)>;

    MessageSink() = default;
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;

    // A null entry clears.
    void set(Entry entry, void* context);
    // An empty fn clears.
    void set(OneByOne fn);

    explicit operator bool() const { return entry_ != nullptr; }

    // Hands the messages to what is set, as long as they last and something is set: when
    // what is set changes during the run, the messages after the change go to the new one.
    // Each message inside an error boundary of its own: a throw loses only the message that
    // threw, never the rest of the run.
    void run(Delivery& messages);

private:
    friend class Delivery;
    bool is(Entry entry, const void* context) const {
        return entry_ == entry && context_ == context;
    }
    static void eachOne(void* self, Delivery& messages);

    // Counts every set() of every sink, so that a run of messages asks its sinks only after
    // a change (main thread only, as the sinks are).
    static inline uint64_t changes_ = 0;

    Entry entry_ = nullptr;
    void* context_ = nullptr;
    engine::ReplaceableCall<const SMessage&> one_;
};

class Delivery {
public:
    // The count whole frames (see Framing.h) that lie one after the other in frames, of one
    // read of the connection of generation: handed out while *live is still generation.
    // frames must outlive the delivery.
    Delivery(const uint64_t* live, uint64_t generation, std::string_view frames, size_t count)
        : live_(live), generation_(generation), frames_(frames), count_(count) {}
    // One message alone, of no connection.
    explicit Delivery(const SMessage& message) : single_(&message), count_(1) {}

    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

    // The next message for the sink that asks, or null: the messages are done, their
    // connection is no longer the live one, or a sink of the run has changed. The message is
    // valid until the next call.
    const SMessage* next() {
        if (!holds()) return nullptr;
        ++taken_;
        if (single_) return single_;
        const framing::Header h =
            framing::decodeHeader(reinterpret_cast<const unsigned char*>(frames_.data() + at_));
        room_.assign(h.cmd,
                     std::string_view(frames_.data() + at_ + framing::kHeaderSize, h.length));
        at_ += framing::kHeaderSize + h.length;
        return &room_;
    }

    // Whether next() would hand out a message now.
    bool holds() {
        if (taken_ == count_) return false;
        if (live_ && *live_ != generation_) return false;
        // The sinks are asked only after a sink somewhere was set since they last were.
        if (checked_ != MessageSink::changes_) [[unlikely]]
            return sinksHold();
        return true;
    }

    // How many messages were handed out.
    size_t taken() const { return taken_; }

private:
    friend class MessageSink;
    struct Level {
        const MessageSink* sink;
        MessageSink::Entry entry;
        const void* context;
    };
    // Sinks nest at most this deep (the connection's, the director's, the dispatcher's, and
    // room to spare): past that, a sink runs without its own check.
    static constexpr size_t kLevels = 6;

    bool sinksHold() {
        for (size_t i = 0; i < depth_; ++i) {
            if (!levels_[i].sink->is(levels_[i].entry, levels_[i].context)) return false;
        }
        checked_ = MessageSink::changes_;
        return true;
    }
    // A sink starts its run: its level is asked from now on.
    bool enter(const MessageSink* sink, MessageSink::Entry entry, const void* context) {
        if (depth_ == kLevels) return false;
        levels_[depth_++] = {sink, entry, context};
        return true;
    }
    void leave() { --depth_; }

    const uint64_t* live_ = nullptr;
    uint64_t generation_ = 0;
    std::string_view frames_;
    size_t at_ = 0;
    const SMessage* single_ = nullptr;
    size_t count_ = 0;
    size_t taken_ = 0;
    SMessage room_;  // one for the whole read: its body keeps its room
    std::array<Level, kLevels> levels_{};
    size_t depth_ = 0;
    uint64_t checked_ = MessageSink::changes_;
};

}  // namespace native
