#include "native/Inbound.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace native {
namespace {

constexpr std::string_view kTag = "socket";

// The frames of one read: the bytes they came in and where each body lies in them.
struct Batch {
    struct Frame {
        size_t at;
        uint32_t size;
        uint16_t cmd;
    };
    std::string bytes;
    std::vector<Frame> frames;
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
    // Room for as many frames as the bytes could hold if they were small ones.
    batch.frames.reserve(std::min<size_t>(decoder_.buffered() / (framing::kHeaderSize + 8), 8192));
    framing::FrameView frame;
    framing::Decoder::Status status;
    while ((status = decoder_.next(frame)) == framing::Decoder::Status::Frame) {
        batch.frames.push_back({frame.at, static_cast<uint32_t>(frame.body.size()), frame.cmd});
    }
    if (batch.frames.empty()) return status != framing::Decoder::Status::Malformed;
    batch.bytes = decoder_.takeBuffer();
    const size_t count = batch.frames.size();
    post_(
        [main = main_, generation = generation_, batch = std::move(batch)] {
            auto side = main.lock();
            if (!side) return;
            SMessage message;  // one for the whole read: its body keeps its room
            for (const Batch::Frame& f : batch.frames) {
                // Asked again for each message: a handler may close the connection or take
                // the sink away.
                if (side->liveGeneration != generation || !side->sink) continue;
                message.assign(f.cmd, std::string_view(batch.bytes).substr(f.at, f.size));
                // Each message inside the boundary of its own, as if it had come alone.
                engine::guardedCall("main queue", [&] { side->sink(message); });
            }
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
