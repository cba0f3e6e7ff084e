// The duel screens' rich-text font run: style 0 at a size and colour, then the text.
#pragma once

#include <string>
#include <string_view>

namespace client {

inline std::string duelFontRun(std::string_view colour, int size, const std::string& text) {
    return "</F0," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

}  // namespace client
