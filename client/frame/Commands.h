// Commands, sending and dispatch: the command number of a message, the one send path of every
// feature (send_msg), the dispatcher LuaDirector that hands each received message to the one
// handler bound to its command, and offline mode, in which nothing is sent and received
// messages wait in a queue for a later replay (DoGROUPLISTDATA). Features bind their handlers
// through the typed binding (Binding.h), which sits on CallbackMsg.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "native/SMessage.h"

namespace native {
class Delivery;
}

namespace google::protobuf {
class MessageLite;
}

namespace client {

// Command a-b: a is the message family (low byte), b the message within it. No range check.
constexpr int make_cmd(int a, int b) { return b * 256 + a; }
constexpr int cmd_family(int cmd) { return cmd % 256; }
constexpr int cmd_index(int cmd) { return cmd / 256; }

// A received message: the command number and the serialised body. Live messages of the
// native layer reach handlers as MSG too, so a handler cannot tell them from replayed ones.
class MSG {
public:
    MSG() = default;
    MSG(int id, std::string data) : id_(id), data_(std::move(data)) {}
    explicit MSG(const native::SMessage& m) : id_(m.get_msg_id()), data_(m.get_the_data()) {}
    // A copy owns its body, also the copy of a message whose body the dispatcher lent it.
    MSG(const MSG& other) : id_(other.id_), data_(other.get_the_data()) {}
    MSG(MSG&& other) : id_(other.id_), data_(other.lent_ ? *other.lent_ : std::move(other.data_)) {}
    MSG& operator=(const MSG& other) {
        if (this != &other) setdata(other.id_, other.get_the_data());
        return *this;
    }
    MSG& operator=(MSG&& other) {
        if (this != &other) setdata(other.id_, other.lent_ ? *other.lent_ : std::move(other.data_));
        return *this;
    }

    int get_msg_id() const { return id_; }
    const std::string& get_the_data() const { return lent_ ? *lent_ : data_; }
    void setdata(int id, std::string data) {
        id_ = id;
        data_ = std::move(data);
        lent_ = nullptr;
    }

private:
    friend class LuaDirector;
    // A live message's body, lent by the native message for as long as its dispatch runs.
    MSG(int id, const std::string* lent) : id_(id), lent_(lent) {}

    int id_ = 0;
    std::string data_;
    const std::string* lent_ = nullptr;
};

using MsgHandler = std::function<void(const MSG&)>;

// Who bound a command, kept beside the binding for tests that pin the bindings in force: the
// handler's name (its registry name where it is bound by name, else the function's own) and
// the batch or subsystem that bound it ("A", "B", "login", ...). Only a record: dispatch
// never reads it.
struct BindingLabel {
    std::string handler;
    std::string by;
};

// The offline flag: while true, send_msg sends nothing and received messages are queued
// instead of dispatched. The story scenes set and clear it.
extern bool Test_OffLine_Mode;

class LuaDirector {
public:
    static LuaDirector& get_instance();

    // Hands the native message hook to the game director: every message it delivers goes to
    // msg_handler.
    void init();
    // Stores fn under cmd, replacing what was there. An empty fn logs the registration
    // failure and leaves cmd without a handler.
    void register_lua_msg(int cmd, MsgHandler fn, BindingLabel label = {});
    void unregister_msg(int cmd);
    bool has_registerd(int cmd) const;
    // Calls the handler bound to the message's command (looked up before the call, so a
    // handler may rebind its own command), or logs and drops the message. In offline mode the
    // message is queued instead.
    void msg_handler(const MSG& message);

    const std::unordered_map<int, std::shared_ptr<const MsgHandler>>& msg_handler_map() const {
        return map_;
    }
    // The label of each bound command.
    const std::unordered_map<int, BindingLabel>& binding_labels() const { return labels_; }

    // The messages received in offline mode, in arrival order; never cleared during a run.
    struct QueuedMessage {
        int id;
        std::string msg;
    };
    const std::vector<QueuedMessage>& offline_queue() const { return offline_; }
    // Takes the messages queued from position mark on off the queue and hands them to their
    // handlers in arrival order (a story scene that switches offline mode off again).
    void dispatch_offline_since(size_t mark);

    // Back to no bindings and an empty offline queue (tests).
    void reset();

private:
    LuaDirector() = default;
    // The game director's handler: the messages of a read, each dispatched as msg_handler
    // does, in one run.
    static void receive(void* director, native::Delivery& messages);
    struct Dispatching;
    void dispatch(const MSG& message);
    void unbind(int cmd);
    // The handlers of commands seen lately, so that a stream of messages seldom hashes: a slot
    // per command number modulo its size, all emptied whenever a binding changes.
    const MsgHandler* handlerOf(int cmd) {
        const Recent& slot = recent_[static_cast<unsigned>(cmd) % recent_.size()];
        return slot.cmd == cmd ? slot.fn : lookUp(cmd);
    }
    const MsgHandler* lookUp(int cmd);
    std::unordered_map<int, std::shared_ptr<const MsgHandler>> map_;
    struct Recent {
        int cmd = -1;
        const MsgHandler* fn = nullptr;
    };
    std::array<Recent, 64> recent_{};
    std::unordered_map<int, BindingLabel> labels_;
    std::vector<QueuedMessage> offline_;
    // Handlers unbound or replaced while a message is being dispatched, kept until it returns:
    // a handler may rebind or unbind its own command.
    std::vector<std::shared_ptr<const MsgHandler>> unboundDuringDispatch_;
    int dispatching_ = 0;
};

// Binds fn to a-b, unbinding any earlier handler first: the last binding wins.
void CallbackMsg(int a, int b, MsgHandler fn, BindingLabel label = {});

// Binds a manager's method: a message on cmd calls (obj->*method)(message). The object must
// outlive the binding (managers rebind when they are created anew). A missing method or object
// counts as an absent handler: the registration failure is logged and cmd is left unbound.
template <class T>
void g_register_msg(int cmd, void (T::*method)(const MSG&), T* obj, BindingLabel label = {}) {
    MsgHandler fn;
    if (method && obj) fn = [method, obj](const MSG& message) { (obj->*method)(message); };
    LuaDirector::get_instance().register_lua_msg(cmd, std::move(fn), std::move(label));
}

// Sends message under cmd on the current connection; nothing (an empty body) when message is
// null. Nothing is sent in offline mode; failures are the socket's and are not reported.
void send_msg(int cmd, const google::protobuf::MessageLite* message = nullptr);
inline void send_msg(int cmd, const google::protobuf::MessageLite& message) {
    send_msg(cmd, &message);
}

// Replays the offline queue through the dispatcher in arrival order. The queue keeps its
// entries, so a later replay delivers them again, followed by any queued since.
void DoGROUPLISTDATA();

// Where send_msg hands its messages: the socket engine unless replaced (tests capture sends
// here). Null restores the socket engine.
using SendHook = std::function<void(const native::SMessage&)>;
void setSendHook(SendHook hook);

}  // namespace client
