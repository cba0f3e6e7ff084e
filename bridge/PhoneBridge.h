// The phone side of the static calls that the client makes into the phone's own application
// code, and of the calls that the phone makes back into the client:
// - the iOS form: a class, a method and one record of named arguments, of which a `callback`
//   is called later with a result record;
// - the Android form: a static method of a named class (the application class unless stated)
//   with a list of arguments, each a text, a 32-bit int or a callback handle that the phone
//   calls later with one text;
// - the native functions that the application's native code registers for the UC channel;
// - calls of the client's global functions by name, each with one text (or none).
//
// On the desktop there is no phone, so this is a stand-in phone: it records every call and
// answers each with what it was told for that class and method. A method it was told nothing
// about fails as a phone without it would: "class not found" when nothing of its class is
// known, else "method not found". Whatever an answer sends back (a callback record, a text for
// a callback handle, calls of client functions) reaches the client on the main thread at the
// next drain of the engine's main queue (the next frame), as the phone's answers arrive
// between frames.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bridge {

// A record of named values, as the phone passes them.
using Record = std::map<std::string, std::string>;
using Callback = std::function<void(const Record&)>;
// A callback handle of an Android call: the phone calls it later with one text.
using TextCallback = std::function<void(const std::string&)>;

// The named arguments of an iOS call; the phone calls `callback` with its result record.
struct CallArgs {
    Record values;
    Callback callback;
};

// Failure codes of a static call.
inline constexpr int kInvalidParameters = -1;
inline constexpr int kClassNotFound = -2;
inline constexpr int kMethodNotFound = -3;
inline constexpr int kExceptionOccurred = -4;
inline constexpr int kInvalidMethodSignature = -5;

// Success and the method's result, or failure and its code.
struct CallResult {
    CallResult(bool success = false, int failureCode = 0, std::string result = {})
        : ok(success), code(failureCode), value(std::move(result)) {}
    bool ok;
    int code;
    std::string value;
};

// The class of the Android static calls.
inline constexpr const char* kAndroidAppClass = "AppActivity";
// The name under which the calls of the native UC functions are recorded and answered.
inline constexpr const char* kNativeFunctions = "native";

// One argument of an Android static call.
struct JavaArg {
    enum class Kind { Text, Int, Callback };
    static JavaArg text(std::string value);
    static JavaArg integer(int32_t value);
    static JavaArg callback(TextCallback handle);

    Kind kind = Kind::Text;
    std::string value;  // the text; an int in decimal; "function" for a callback handle
    TextCallback handle;
};

// One call as the phone saw it.
struct Call {
    std::string className;
    std::string methodName;
    Record values;                  // iOS form
    std::vector<std::string> args;  // Android form and native functions, as JavaArg::value
    bool withCallback = false;
    // Android form: the kind of each argument (all texts for the text-only form).
    std::vector<JavaArg::Kind> kinds;
};

// A call of a global function of the client, as the phone makes it.
struct ClientCall {
    std::string function;
    // None for a function called without an argument.
    std::optional<std::string> text;
};

// What the phone answers to a method.
struct Answer {
    Answer(CallResult callResult = {true, 0, {}}, std::optional<Record> record = std::nullopt)
        : result(std::move(callResult)), callbackRecord(std::move(record)) {}

    CallResult result;
    // iOS: given to the call's callback; nothing when unset or when the call carried none.
    std::optional<Record> callbackRecord;
    // Android: given to the call's callback handle (the first one it carried).
    std::optional<std::string> callbackText;
    // Android: each text is given to the handle that the last call of the named method of the
    // same class carried (the aggregator's login answer reaches the listener registered by
    // its setLoginListener).
    std::vector<std::pair<std::string, std::string>> listenerTexts;
    // Calls of client functions that the answer makes, in order.
    std::vector<ClientCall> clientCalls;
};

class Phone {
public:
    CallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                const CallArgs& args);
    // A method of the application class whose arguments are all texts.
    CallResult callAndroidStaticMethod(const std::string& methodName,
                                       const std::vector<std::string>& args);
    CallResult callJavaStaticMethod(const std::string& className, const std::string& methodName,
                                    const std::vector<JavaArg>& args);
    // A native function of the UC channel's native code (recorded under kNativeFunctions).
    CallResult callNativeFunction(const std::string& name, const std::vector<std::string>& args);

    // Replaces the answer of className.methodName.
    void setAnswer(const std::string& className, const std::string& methodName, Answer answer);
    void clearAnswers();

    const std::vector<Call>& calls() const { return calls_; }
    // "class.method" of every call, in order.
    std::vector<std::string> callNames() const;
    // The calls of one method, in order.
    std::vector<Call> callsOf(const std::string& className, const std::string& methodName) const;
    void clearCalls() { calls_.clear(); }

    // The client's global functions that the phone can call, by name; a later definition
    // replaces the earlier one. A function without an argument is given the empty text.
    using ClientFunction = std::function<void(const std::string& text)>;
    void defineClientFunction(const std::string& name, ClientFunction fn);
    bool hasClientFunction(const std::string& name) const;
    void clearClientFunctions() { functions_.clear(); }

    // The phone calls a client function at the next drain of the main queue. A name the client
    // did not define is logged and the call dropped, as a phone calling a missing global.
    void callClient(const std::string& function, std::optional<std::string> text = std::nullopt);
    // Gives text to the handle that the last call of className.methodName carried, at the next
    // drain of the main queue. False, with a log line, when no such call carried one.
    bool callListener(const std::string& className, const std::string& methodName,
                      const std::string& text);
    // The client calls the phone made, in the order they ran.
    const std::vector<ClientCall>& clientCallsMade() const { return made_; }

    // No answers, no calls, no remembered handles; the client functions stay defined.
    void reset();

private:
    CallResult answer(const Call& call, const Callback& callback, const TextCallback& handle);
    void post(TextCallback handle, std::string text);

    std::map<std::string, std::map<std::string, Answer>> answers_;
    std::vector<Call> calls_;
    std::map<std::string, TextCallback> handles_;  // by "class.method"
    std::map<std::string, ClientFunction> functions_;
    std::vector<ClientCall> made_;
};

// The one phone of the process.
Phone& phone();

}  // namespace bridge
