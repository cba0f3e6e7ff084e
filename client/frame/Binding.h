// The one way a received message reaches its handler: a command, the body type the command
// table lists for it from the server, and a function that receives the parsed body.
//
//     void onUpdateToken(const netData::stUserUpdateToken& update);
//     bindMsg(1, 11, onUpdateToken);
//
// The body type comes from the function's parameter. A handler that reads no body takes none
// (void onPreLoginRet()). A body that does not parse is logged and dropped (parseBody); a
// handler names its own failure with onBadBody, and work that must come before the parse,
// whatever the body, with before:
//
//     bindMsg(1, 4, TypedHandler(onLoginRet).before(loginReplyArrived).onBadBody(On_Net_Error));
//
// Managers bind their methods: bindMsg(9, 5, TypedHandler(&Manager::deal_stQuestDialog, this)).
// Named handlers stand in the registry with their type (registerHandler("CallBack_2_79",
// CallBack_2_79)) and are bound by name when their batch binds (bindMsg(2, 79,
// findHandler("CallBack_2_79"))). bindMsg checks the handler against the command table: a
// body type that the table does not list for the command from server to client (or a command
// the table does not list at all) is an error line and leaves the command unbound. The last
// binding wins, as with CallbackMsg, on which bindMsg sits. Each binding carries its label,
// the handler's name and the batch or subsystem that binds it:
//
//     bindMsg(1, 11, onUpdateToken, {"onUpdateToken", "login"});
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "client/frame/Commands.h"
#include "client/frame/Parse.h"

namespace client {

namespace binding_detail {

// The parameter of a handler's one argument with its const and reference taken off, or void
// for a handler of no argument; no `type` for anything else.
template <class... A>
struct Param {};
template <>
struct Param<> {
    using type = void;
};
template <class A>
struct Param<A> {
    using type = std::remove_cvref_t<A>;
};

template <class F>
struct Callable {};
template <class F>
requires requires { &F::operator(); }
struct Callable<F> : Callable<decltype(&F::operator())> {};
template <class R, class... A>
struct Callable<R (*)(A...)> : Param<A...> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...)> : Param<A...> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...) const> : Param<A...> {};

template <class F>
using BodyOf = typename Callable<std::decay_t<F>>::type;

}  // namespace binding_detail

// A function that takes one message of the wire schema, or nothing.
template <class F>
concept HandlerFunction = requires {
    typename binding_detail::BodyOf<F>;
}
&&(std::is_void_v<binding_detail::BodyOf<F>> ||
   std::derived_from<binding_detail::BodyOf<F>, google::protobuf::Message>);

class TypedHandler {
public:
    TypedHandler() = default;
    TypedHandler(std::nullptr_t) {}

    template <HandlerFunction F>
    TypedHandler(F fn) {
        using Body = binding_detail::BodyOf<F>;
        if constexpr (std::is_pointer_v<std::decay_t<F>>) {
            if (!fn) return;
        }
        std::decay_t<F> held(std::move(fn));
        function_ = held;
        if constexpr (std::is_void_v<Body>) {
            call_ = [held](const MSG&) mutable {
                held();
                return true;
            };
        } else {
            type_ = &Body::descriptor()->full_name();
            call_ = [held](const MSG& message) mutable {
                Body body;
                if (!parseBody(message, body)) return false;
                held(body);
                return true;
            };
        }
    }

    // A manager's method, called on obj. A missing method or object makes no handler.
    template <class T, class Body>
    requires std::derived_from<Body, google::protobuf::Message> TypedHandler(
        void (T::*method)(const Body&), T* obj)
        : TypedHandler(method && obj
                           ? TypedHandler([method, obj](const Body& body) { (obj->*method)(body); })
                           : TypedHandler()) {}
    template <class T>
    TypedHandler(void (T::*method)(), T* obj)
        : TypedHandler(method && obj ? TypedHandler([method, obj] { (obj->*method)(); })
                                     : TypedHandler()) {}

    // Work done at every arrival before the body is read.
    TypedHandler& before(std::function<void()> step) {
        before_ = std::move(step);
        return *this;
    }
    // What a body that does not parse does after its log line, in place of the handler.
    TypedHandler& onBadBody(std::function<void()> failure) {
        failure_ = std::move(failure);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    // The full name of the body type ("netData.stUserLoginRet"); empty for a handler that
    // reads no body.
    const std::string& bodyType() const { return type_ ? *type_ : noType(); }
    bool readsBody() const { return type_ != nullptr; }

    // The earlier step, the parse, then the handler or the failure.
    void operator()(const MSG& message) const;

    // The function the handler was made from, when it is an F (tests compare identities).
    template <class F>
    const F* target() const {
        return std::any_cast<F>(&function_);
    }

private:
    static const std::string& noType() {
        static const std::string none;
        return none;
    }
    // The descriptor's name, which lives as long as the program: a copy of the handler copies
    // no text.
    const std::string* type_ = nullptr;
    std::function<bool(const MSG&)> call_;  // false: the body did not parse
    std::function<void()> before_;
    std::function<void()> failure_;
    std::any function_;
};

// Why handler cannot handle cmd from the server: empty when the command table lists its body
// type for cmd from server to client, or, for a handler that reads no body, lists cmd from
// server to client at all. An empty handler fits nothing.
std::string bindingMismatch(int cmd, const TypedHandler& handler);

// Binds handler to a-b after the check above; an empty handler leaves a-b unbound with the
// dispatcher's registration-failure line, a handler that does not fit with an error line.
// label (the handler's name and who binds it) is kept beside the binding, as CallbackMsg keeps
// it; a command left unbound keeps none.
void bindMsg(int a, int b, TypedHandler handler, BindingLabel label = {});

}  // namespace client
