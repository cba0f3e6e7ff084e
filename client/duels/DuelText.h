// The duel screens' rich-text font runs: a style (0 unless given) at a size and colour, then
// the text.
#pragma once

#include <string>
#include <string_view>

namespace client {

inline std::string duelFontRun(int style, std::string_view colour, int size,
                               const std::string& text) {
    return "</F" + std::to_string(style) + "," + std::to_string(size) + "," + std::string(colour) +
           ",noneF/>" + text;
}
inline std::string duelFontRun(std::string_view colour, int size, const std::string& text) {
    return duelFontRun(0, colour, size, text);
}

}  // namespace client
