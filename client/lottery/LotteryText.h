// The one rich-text form the lottery's screens write their texts in: a font run of a size and
// a colour ("R-G-B-A").
#pragma once

#include <string>
#include <string_view>

namespace client {

inline std::string lotteryRun(int size, std::string_view colour, const std::string& text) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

}  // namespace client
