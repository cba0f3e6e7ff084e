/*
 * Logs each accepted call, looks up its answer by class and then by method, and returns the result
 * at once. The call forms differ only in how they pack their arguments into a Call; all of them
 * end in answer, which posts whatever goes back to the client on the main queue, so it never runs
 * inside the call. Handles from Java calls are also kept by class and method, which lets the
 * answer to one method reach a listener registered through another.
 */
#include "bridge/PhoneBridge.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace bridge {
namespace {

constexpr const char* kTag = "phone";

// Handles are stored and looked up under this same text, so both sides must build it here.
std::string key(const std::string& className, const std::string& methodName) {
    return className + "." + methodName;
}

}  // namespace

JavaArg JavaArg::text(std::string value) {
    JavaArg a;
    a.kind = Kind::Text;
    a.value = std::move(value);
    return a;
}

JavaArg JavaArg::integer(int32_t value) {
    JavaArg a;
    a.kind = Kind::Int;
    a.value = std::to_string(value);
    return a;
}

JavaArg JavaArg::callback(TextCallback handle) {
    JavaArg a;
    a.kind = Kind::Callback;
    // A placeholder that keeps the logged args in step with kinds; the handle itself is not stored
    // in the Call.
    a.value = "function";
    a.handle = std::move(handle);
    return a;
}

CallResult Phone::callStaticMethod(const std::string& className, const std::string& methodName,
                                   const CallArgs& args) {
    Call call{className, methodName, args.values, {}, static_cast<bool>(args.callback), {}};
    // Logged before the lookup, so calls that fail for want of an answer appear in the log too.
    calls_.push_back(call);
    return answer(call, args.callback, nullptr);
}

CallResult Phone::callAndroidStaticMethod(const std::string& methodName,
                                          const std::vector<std::string>& args) {
    Call call{kAndroidAppClass, methodName, {}, args, false, {}};
    call.kinds.assign(args.size(), JavaArg::Kind::Text);
    calls_.push_back(call);
    return answer(call, nullptr, nullptr);
}

CallResult Phone::callJavaStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::vector<JavaArg>& args) {
    Call call{className, methodName, {}, {}, false, {}};
    TextCallback first;
    for (const JavaArg& a : args) {
        call.args.push_back(a.value);
        call.kinds.push_back(a.kind);
        if (a.kind != JavaArg::Kind::Callback) continue;
        // An empty handle rejects the whole call before it is logged, and no listener is
        // remembered.
        if (!a.handle) return {false, kInvalidParameters, {}};
        call.withCallback = true;
        // Given a text, handle A and handle B, only A receives the answer's text and is kept as
        // the listener; B is merely logged.
        if (!first) first = a.handle;
    }
    calls_.push_back(call);
    // The phone keeps the handle of every call that carried one, as a listener it may call.
    if (first) handles_[key(className, methodName)] = first;
    // The handle is stored before this lookup, so a call that fails here still leaves its listener
    // registered. A later call without a handle does not remove it.
    return answer(call, nullptr, first);
}

CallResult Phone::callNativeFunction(const std::string& name,
                                     const std::vector<std::string>& args) {
    Call call{kNativeFunctions, name, {}, args, false, {}};
    call.kinds.assign(args.size(), JavaArg::Kind::Text);
    calls_.push_back(call);
    return answer(call, nullptr, nullptr);
}

CallResult Phone::answer(const Call& call, const Callback& callback, const TextCallback& handle) {
    auto cls = answers_.find(call.className);
    // With only AppActivity.restartGame answered, AppActivity.login gives -3 and any method of
    // another class gives -2.
    if (cls == answers_.end()) return {false, kClassNotFound, {}};
    auto method = cls->second.find(call.methodName);
    if (method == cls->second.end()) return {false, kMethodNotFound, {}};
    const Answer& a = method->second;
    if (a.callbackRecord && callback) {
        // The record is copied into the task, so replacing or clearing the answer before the drain
        // does not change what is delivered.
        engine::mainQueue().post([callback, record = *a.callbackRecord] { callback(record); });
    }
    if (a.callbackText && handle) post(handle, *a.callbackText);
    // The outcome of callListener is ignored: a missing listener costs a warning, not the call's
    // success.
    for (const auto& [registrar, text] : a.listenerTexts)
        callListener(call.className, registrar, text);
    for (const ClientCall& c : a.clientCalls) callClient(c.function, c.text);
    return a.result;
}

void Phone::post(TextCallback handle, std::string text) {
    engine::mainQueue().post(
        [handle = std::move(handle), text = std::move(text)] { handle(text); });
}

void Phone::setAnswer(const std::string& className, const std::string& methodName, Answer answer) {
    answers_[className][methodName] = std::move(answer);
}

void Phone::clearAnswers() { answers_.clear(); }

std::vector<std::string> Phone::callNames() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const Call& c : calls_) out.push_back(key(c.className, c.methodName));
    return out;
}

std::vector<Call> Phone::callsOf(const std::string& className,
                                 const std::string& methodName) const {
    std::vector<Call> out;
    for (const Call& c : calls_) {
        if (c.className == className && c.methodName == methodName) out.push_back(c);
    }
    return out;
}

void Phone::defineClientFunction(const std::string& name, ClientFunction fn) {
    functions_[name] = std::move(fn);
}

bool Phone::hasClientFunction(const std::string& name) const { return functions_.count(name) != 0; }

void Phone::callClient(const std::string& function, std::optional<std::string> text) {
    // The name is looked up when the task runs, so a function defined after the post is still
    // found. The task holds this, so the Phone must outlive it.
    engine::mainQueue().post([this, function, text = std::move(text)] {
        auto it = functions_.find(function);
        if (it == functions_.end()) {
            engine::logError(kTag, "the client has no function ", function, "; call dropped");
            return;
        }
        // Recorded before the function runs, so calls dropped above are not listed. The record
        // keeps a missing text distinct from an empty one, which the function itself cannot tell
        // apart.
        made_.push_back({function, text});
        // A copy: the function may redefine itself while it runs.
        ClientFunction fn = it->second;
        fn(text.value_or(std::string()));
    });
}

bool Phone::callListener(const std::string& className, const std::string& methodName,
                         const std::string& text) {
    auto it = handles_.find(key(className, methodName));
    if (it == handles_.end()) {
        engine::logWarn(kTag, "no listener was given to ", key(className, methodName),
                        "; answer dropped");
        return false;
    }
    post(it->second, text);
    return true;
}

// Tasks already posted are not withdrawn: a client call queued before the reset still runs at the
// next drain and is added to made_.
void Phone::reset() {
    answers_.clear();
    calls_.clear();
    handles_.clear();
    made_.clear();
}

Phone& phone() {
    static Phone p;
    return p;
}

}  // namespace bridge
