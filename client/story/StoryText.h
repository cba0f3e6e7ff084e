// The rich-text runs of the story screens: one font run of a style, a size and a named colour.
#pragma once

#include <string>
#include <string_view>

namespace client {

inline std::string storyRun(int style, int size, std::string_view colour, std::string_view text) {
    return "</F" + std::to_string(style) + "," + std::to_string(size) + "," + std::string(colour) +
           ",noneF/>" + std::string(text);
}

}  // namespace client
