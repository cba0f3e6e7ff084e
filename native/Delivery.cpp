#include "native/Delivery.h"

#include <utility>

#include "engine/core/Error.h"

namespace native {

void MessageSink::set(Entry entry, void* context) {
    ++changes_;
    one_.set(nullptr);  // a function of one message still running lives on until it returns
    entry_ = entry;
    context_ = entry ? context : nullptr;
}

void MessageSink::set(OneByOne fn) {
    if (!fn) return set(nullptr, nullptr);
    ++changes_;
    one_.set(std::move(fn));
    entry_ = &MessageSink::eachOne;
    context_ = this;
}

void MessageSink::run(Delivery& messages) {
    while (entry_ && messages.holds()) {
        const Entry entry = entry_;
        void* const context = context_;
        const bool checked = messages.enter(this, entry, context);
        bool returned = false;
        try {
            entry(context, messages);
            returned = true;
        } catch (...) {
            // An entry that lets a throw out has lost the message that threw: the rest of the
            // run goes on from the message after it.
            engine::reportCaught("message handler");
        }
        if (checked) messages.leave();
        // An entry that returns while it is still the one set has taken what it wanted.
        if (returned && is(entry, context)) return;
    }
}

void MessageSink::eachOne(void* self, Delivery& messages) {
    auto& sink = *static_cast<MessageSink*>(self);
    while (const SMessage* m = messages.next()) {
        engine::guardedCall("message handler", [&] { sink.one_(*m); });
    }
}

}  // namespace native
