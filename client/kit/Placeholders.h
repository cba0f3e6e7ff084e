// Filling a table text with values: each "%s" or "%d" takes the next value in order, "%%" is a
// percent sign, anything else after a "%" stays as it is. A placeholder without a value
// becomes empty and values without a placeholder are left out, so a table text never decides
// how many values are read and is never handed to a format function. Every subsystem fills
// its table texts through this, never through a format function.
//
//     fillPlaceholders("你拾取了【%s】x%d", {"金币", "5"})   // "你拾取了【金币】x5"
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace client {

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values);

}  // namespace client
