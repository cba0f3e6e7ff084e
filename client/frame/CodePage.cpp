#include "client/frame/CodePage.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "native/UtilsForLua.h"

namespace client {
namespace {

// No field of the server's carries a text longer than a screen shows: a longer one (a hostile
// megabyte name or chat line) is cut here, on the way in, with a line saying so, so that no
// later layout pays for it. Far beyond any real name or line.
constexpr size_t kServerTextChars = 1024;

}  // namespace

std::string Return_UTF8(const std::string& text) {
    std::string utf8 = native::UtilsForLua::get_instance().ASC2UTF(text);
    // A GBK character is one or two bytes and an undecodable byte one character, so a text of
    // at most the limit in bytes cannot be too long; only a longer one is counted.
    if (text.size() <= kServerTextChars) return utf8;
    const size_t length = engine::utf8::length(utf8);
    if (length <= kServerTextChars) return utf8;
    engine::logWarn("frame", "a text of ", length, " characters from the server is cut to ", kServerTextChars);
    return engine::utf8::cut(utf8, kServerTextChars);
}

std::string Return_ASC(const std::string& text) {
    return native::UtilsForLua::get_instance().UTF2ASC(text);
}

}  // namespace client
