#include "client/frame/CodePage.h"

#include "native/UtilsForLua.h"

namespace client {

std::string Return_UTF8(const std::string& text) {
    return native::UtilsForLua::get_instance().ASC2UTF(text);
}

std::string Return_ASC(const std::string& text) {
    return native::UtilsForLua::get_instance().UTF2ASC(text);
}

}  // namespace client
