#include "client/frame/Commands.h"

#include <google/protobuf/message_lite.h>

#include <exception>

#include "client/frame/DebugLog.h"
#include "engine/core/Error.h"
#include "engine/platform/Platform.h"
#include "native/Delivery.h"
#include "native/GameDirector.h"
#include "native/SocketEngine.h"

namespace client {

bool Test_OffLine_Mode = false;

namespace {

SendHook g_sendHook;

std::string familyAndId(int cmd) {
    return std::to_string(cmd_family(cmd)) + " - " + std::to_string(cmd_index(cmd));
}

// The dispatcher's log lines, off the path of every message.
[[gnu::cold]] void logReceived(int cmd) {
    if (engine::targetPlatform() == engine::TargetPlatform::Windows) {
        cclog("WARNING:收到消息 " + familyAndId(cmd));
    }
}

[[gnu::cold]] void logUnbound(int cmd) {
    if (isDebugMode()) cclog("error:没有注册或成功注册如下消息： " + familyAndId(cmd));
}

// Reports what a handler threw (for catch blocks only).
[[gnu::cold, gnu::noinline]] void reportHandlerError(const MSG& message) {
    try {
        throw;
    } catch (const engine::ScriptError& e) {
        engine::reportError(e.what(), e.trace());
    } catch (const std::exception& e) {
        engine::reportError(
            "message handler " + familyAndId(message.get_msg_id()) + ": " + e.what(),
            engine::captureStackTrace(2));
    } catch (...) {
        engine::reportError(
            "message handler " + familyAndId(message.get_msg_id()) + ": unknown exception",
            engine::captureStackTrace(2));
    }
}

// Runs a handler inside the error boundary, so one failing handler never stops the
// messages after it (a read or the offline replay delivers many in one go).
inline void callGuarded(const MsgHandler& fn, const MSG& message) {
    try {
        fn(message);
    } catch (...) {
        reportHandlerError(message);
    }
}

}  // namespace

LuaDirector& LuaDirector::get_instance() {
    static LuaDirector instance;
    return instance;
}

void LuaDirector::init() {
    native::GameDirector::getInstance().register_lua_msg_handler(&LuaDirector::receive, this);
}

// What is unbound while a handler runs lives on until the dispatch returns, so the handler may
// rebind or unbind its own command; a run of messages is one dispatch.
struct LuaDirector::Dispatching {
    LuaDirector& director;
    explicit Dispatching(LuaDirector& d) : director(d) { ++director.dispatching_; }
    ~Dispatching() {
        if (--director.dispatching_ > 0 || director.unboundDuringDispatch_.empty()) return;
        auto ended = std::move(director.unboundDuringDispatch_);  // an ending one may bind anew
        director.unboundDuringDispatch_.clear();
    }
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;
};

void LuaDirector::unbind(int cmd) {
    auto it = map_.find(cmd);
    if (it == map_.end()) return;
    recent_.fill({});
    if (dispatching_ > 0) unboundDuringDispatch_.push_back(std::move(it->second));
    map_.erase(it);
}

const MsgHandler* LuaDirector::lookUp(int cmd) {
    auto it = map_.find(cmd);
    if (it == map_.end()) return nullptr;
    recent_[static_cast<unsigned>(cmd) % recent_.size()] = {cmd, it->second.get()};
    return it->second.get();
}

void LuaDirector::register_lua_msg(int cmd, MsgHandler fn, BindingLabel label) {
    if (!fn) {
        unbind(cmd);
        labels_.erase(cmd);
        cclog("error:消息" + std::to_string(cmd_family(cmd)) + "-" +
              std::to_string(cmd_index(cmd)) + "注册失败！函数为空");
        return;
    }
    auto handler = std::make_shared<const MsgHandler>(std::move(fn));
    unbind(cmd);
    map_[cmd] = std::move(handler);
    labels_[cmd] = std::move(label);
}

void LuaDirector::unregister_msg(int cmd) {
    unbind(cmd);
    labels_.erase(cmd);
}

bool LuaDirector::has_registerd(int cmd) const { return map_.count(cmd) != 0; }

inline void LuaDirector::dispatch(const MSG& message) {
    const int cmd = message.get_msg_id();
    if (Test_OffLine_Mode) [[unlikely]] {
        offline_.push_back({cmd, message.get_the_data()});
        return;
    }
    // cclog is silent outside debug mode; the check spares building texts nobody sees.
    if (isDebugMode()) [[unlikely]]
        logReceived(cmd);
    const MsgHandler* fn = handlerOf(cmd);
    if (!fn) [[unlikely]]
        return logUnbound(cmd);
    callGuarded(*fn, message);
}

void LuaDirector::msg_handler(const MSG& message) {
    Dispatching during(*this);
    dispatch(message);
}

void LuaDirector::dispatch_offline_since(size_t mark) {
    if (mark >= offline_.size()) return;
    std::vector<QueuedMessage> taken(offline_.begin() + static_cast<std::ptrdiff_t>(mark),
                                     offline_.end());
    offline_.resize(mark);
    for (const QueuedMessage& entry : taken) {
        MSG message;
        message.setdata(entry.id, entry.msg);
        msg_handler(message);
    }
}

void LuaDirector::receive(void* director, native::Delivery& messages) {
    auto& self = *static_cast<LuaDirector*>(director);
    Dispatching during(self);
    while (const native::SMessage* m = messages.next()) {
        // The message lends its body to the MSG that handlers see: no copy per message.
        self.dispatch(MSG(m->get_msg_id(), &m->get_the_data()));
    }
}

void LuaDirector::reset() {
    recent_.fill({});
    if (dispatching_ > 0) {
        for (auto& [cmd, fn] : map_) unboundDuringDispatch_.push_back(std::move(fn));
    }
    map_.clear();
    labels_.clear();
    offline_.clear();
}

void CallbackMsg(int a, int b, MsgHandler fn, BindingLabel label) {
    LuaDirector& director = LuaDirector::get_instance();
    const int cmd = make_cmd(a, b);
    if (director.has_registerd(cmd)) director.unregister_msg(cmd);
    director.register_lua_msg(cmd, std::move(fn), std::move(label));
}

void send_msg(int cmd, const google::protobuf::MessageLite* message) {
    if (Test_OffLine_Mode) return;
    native::SMessage out;
    out.set_msg_id(static_cast<uint16_t>(cmd));
    if (message) out.add_bytes(message->SerializeAsString());
    if (g_sendHook) {
        g_sendHook(out);
    } else {
        native::SocketEngine::getInstance().send(out);
    }
}

void DoGROUPLISTDATA() {
    LuaDirector& director = LuaDirector::get_instance();
    const size_t count = director.offline_queue().size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed and copied: a handler that switches offline mode on again grows the queue.
        const auto& entry = director.offline_queue()[i];
        MSG message;
        message.setdata(entry.id, entry.msg);
        director.msg_handler(message);
    }
}

void setSendHook(SendHook hook) { g_sendHook = std::move(hook); }

}  // namespace client
