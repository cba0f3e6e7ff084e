// The error boundary: every call from the engine into code above it runs inside guarded(),
// which catches what it throws and hands it to the one installable error handler.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

// A stack trace of the calling thread, one frame a line.
std::string captureStackTrace(int skipFrames = 1);

// The exception type of code above the engine: records the stack where it was raised.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message);
    const std::string& trace() const { return trace_; }

private:
    std::string trace_;
};

using ErrorHandler = std::function<void(const std::string& message, const std::string& trace)>;

// Installs the handler (null restores the default, which logs the error).
void setErrorHandler(ErrorHandler handler);
// Hands an error to the handler. A handler that throws itself is logged and ignored.
void reportError(const std::string& message, const std::string& trace);

// Runs fn; an exception is reported with `where` and swallowed. True when fn returned normally.
bool guarded(const char* where, const std::function<void()>& fn) noexcept;

// Reports the exception being handled, as guarded() does. For catch blocks only.
void reportCaught(const char* where) noexcept;

// guarded() for a callable of any type, not wrapped in a std::function: for the paths that run
// for every message or every action step.
template <class F>
bool guardedCall(const char* where, F&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (...) {
        reportCaught(where);
    }
    return false;
}

}  // namespace engine
