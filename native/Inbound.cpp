#include "native/Inbound.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace native {
namespace {

constexpr std::string_view kTag = "socket";

// The whole frames of one read, one after the other from start on.
struct Batch {
    std::string bytes;
    size_t start = 0;
    size_t count = 0;
};

}  // namespace

Inbound::Inbound(uint32_t maxBody, uint64_t generation, std::weak_ptr<MainSide> main, Post post)
    : decoder_(maxBody), generation_(generation), main_(std::move(main)), post_(std::move(post)) {
    if (!post_) {
        post_ = [](std::function<void()> work, size_t messages) {
            engine::mainQueue().post(std::move(work), messages);
        };
    }
}

bool Inbound::read(std::string_view bytes) {
    decoder_.feed(bytes);
    Batch batch;
    framing::FrameView frame;
    framing::Decoder::Status status;
    while ((status = decoder_.next(frame)) == framing::Decoder::Status::Frame) {
        if (batch.count++ == 0) batch.start = frame.at - framing::kHeaderSize;
    }
    if (batch.count == 0) return status != framing::Decoder::Status::Malformed;
    batch.bytes = decoder_.takeBuffer();
    const size_t count = batch.count;
    post_(
        [main = main_, generation = generation_, batch = std::move(batch)] {
            auto side = main.lock();
            if (!side) return;
            // Each message is asked again for the live generation and the sink: a handler may
            // close the connection or take the sink away. What the sink does not take is
            // dropped.
            Delivery messages(&side->liveGeneration, generation,
                              std::string_view(batch.bytes).substr(batch.start), batch.count);
            side->sink.run(messages);
        },
        count);
    return status != framing::Decoder::Status::Malformed;
}

void Inbound::postLost() {
    post_(
        [main = main_, generation = generation_] {
            auto side = main.lock();
            if (!side || side->liveGeneration != generation) return;
            if (!side->errorHook) {
                engine::logWarn(kTag, "connection lost and no error hook is set");
                return;
            }
            auto hook = side->errorHook;  // the hook may replace itself
            hook();
        },
        1);
}

}  // namespace native
