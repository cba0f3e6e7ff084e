// What arrives on a connection, from the worker's reads to the main thread. The worker feeds
// the bytes of each read in; the whole frames found are posted for the main thread, where each
// message reaches the sink only while its connection's generation is still the live one, so
// nothing of a closed connection reaches the handlers of a newer one. A lost connection is
// reported the same way, after the messages that came before it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "native/Delivery.h"
#include "native/Framing.h"
#include "native/SMessage.h"

namespace native {

// What the main thread owns: the generation of the live connection (0: none) and the hooks.
// The sink is handed the messages of each read in one run (see Delivery.h).
struct MainSide {
    uint64_t liveGeneration = 0;
    MessageSink sink;
    std::function<void()> errorHook;
};

class Inbound {
public:
    // How work reaches the main thread, with the number of messages it carries: the
    // main-thread queue unless given (the benchmarks run it in place to measure the rest).
    using Post = std::function<void(std::function<void()> work, size_t messages)>;

    Inbound(uint32_t maxBody, uint64_t generation, std::weak_ptr<MainSide> main, Post post = {});

    // Worker thread. Decodes what one read brought and posts the whole frames, all in one
    // piece of work; false once the stream is malformed (a body length over the limit): the
    // frames before it are posted, the stream cannot be trusted any more.
    bool read(std::string_view bytes);
    // Worker thread. Posts the report of a lost connection for the error hook.
    void postLost();

private:
    framing::Decoder decoder_;
    uint64_t generation_;
    std::weak_ptr<MainSide> main_;
    Post post_;
};

}  // namespace native
