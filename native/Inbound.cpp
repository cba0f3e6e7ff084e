#include "native/Inbound.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace native {
namespace {

constexpr std::string_view kTag = "socket";

}  // namespace

Inbound::Inbound(uint32_t maxBody, uint64_t generation, std::weak_ptr<MainSide> main, Post post)
    : decoder_(maxBody), generation_(generation), main_(std::move(main)), post_(std::move(post)) {
    if (!post_) post_ = [](std::function<void()> work) { engine::mainQueue().post(std::move(work)); };
}

bool Inbound::read(std::string_view bytes) {
    decoder_.feed(bytes);
    framing::Frame frame;
    for (;;) {
        auto status = decoder_.next(frame);
        if (status == framing::Decoder::Status::NeedMore) return true;
        if (status == framing::Decoder::Status::Malformed) return false;
        post_([main = main_, generation = generation_,
               message = SMessage(frame.cmd, std::move(frame.body))] {
            auto side = main.lock();
            if (!side || side->liveGeneration != generation || !side->sink) return;
            auto sink = side->sink;  // the sink may replace itself
            sink(message);
        });
    }
}

void Inbound::postLost() {
    post_([main = main_, generation = generation_] {
        auto side = main.lock();
        if (!side || side->liveGeneration != generation) return;
        if (!side->errorHook) {
            engine::logWarn(kTag, "connection lost and no error hook is set");
            return;
        }
        auto hook = side->errorHook;  // the hook may replace itself
        hook();
    });
}

}  // namespace native
