/*
 * Turns exceptions into a message with a stack trace and passes them to one handler, or to the log
 * when there is none. Both guard functions catch everything and call reportCaught(), which sorts
 * the exception by type and ends in reportError().
 */
#include "engine/core/Error.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

ErrorHandler g_handler;
// True while the handler runs: an error reported from inside it goes to the log instead of calling
// the handler again without end.
bool g_inHandler = false;

std::string demangleFrame(const char* symbol) {
    // Frames look like "binary(mangled+0x12) [0x...]".
    std::string s(symbol);
    auto open = s.find('(');
    auto plus = s.find('+', open);
    // Frames without a symbol name, like "app(+0x12) [0x...]", are returned unchanged.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
    // From "app(_Z3foov+0x12)" this takes "_Z3foov", which demangles to "foo()".
    std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    // A plain C name such as main does not demangle, and the raw frame is kept.
    if (status != 0 || !name) return s;
    return s.substr(0, open + 1) + name.get() + s.substr(plus);
}

}  // namespace

std::string captureStackTrace(int skipFrames) {
    void* frames[64];
    int n = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
    std::string out;
    for (int i = skipFrames; i < n; ++i) {
        out += "  ";
        // backtrace_symbols() returns one block for all the strings, so freeing the array is
        // enough; if it fails, each frame shows as "?".
        out += symbols ? demangleFrame(symbols.get()[i]) : std::string("?");
        out += '\n';
    }
    return out;
}

ScriptError::ScriptError(const std::string& message)
    : std::runtime_error(message), trace_(captureStackTrace(2)) {}

void setErrorHandler(ErrorHandler handler) { g_handler = std::move(handler); }

void reportError(const std::string& message, const std::string& trace) {
    if (!g_handler || g_inHandler) {
        logError("error", message, "\n", trace);
        return;
    }
    g_inHandler = true;
    try {
        g_handler(message, trace);
    } catch (const std::exception& e) {
        logError("error", "error handler failed: ", e.what(), " while reporting: ", message);
    } catch (...) {
        logError("error", "error handler failed while reporting: ", message);
    }
    g_inHandler = false;
}

void reportCaught(const char* where) noexcept {
    try {
        // Rethrows the exception being handled to learn its type. With none being handled this
        // ends the program.
        throw;
    } catch (const ScriptError& e) {
        // A ScriptError brings the trace from where it was made. For the others the stack is
        // already unwound, so theirs shows where they were caught, and `where` is put before the
        // message.
        reportError(e.what(), e.trace());
    } catch (const std::exception& e) {
        reportError(std::string(where) + ": " + e.what(), captureStackTrace(3));
    } catch (...) {
        reportError(std::string(where) + ": unknown exception", captureStackTrace(3));
    }
}

bool guarded(const char* where, const std::function<void()>& fn) noexcept {
    return guardedCall(where, fn);
}

}  // namespace engine
