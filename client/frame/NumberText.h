// Short texts of numbers, durations and addresses that screens and handlers show: amounts in
// ten-thousands and hundred-millions, durations in days, hours, minutes and seconds, a
// countdown as minutes:seconds, and a server-sent IPv4 address as dotted text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

// The largest unit only: n above 100000000 gives its hundred-millions followed by "亿", else n
// above 10000 its ten-thousands followed by "万", else n itself (a fraction keeps its
// decimals). The argument is written to the debug log first ("数字化=" and the argument).
std::string Return_BigNum(double n);
// The same for a text holding a number; a text that holds none is logged and given back as it
// stands.
std::string Return_BigNum(std::string_view text);

// The count of the largest non-zero unit, followed by "天", "时", "分" or "秒". A unit is used
// only when what is left is strictly greater than it: 60 gives "60秒", 61 "1分".
std::string Return_BigTime(double seconds);
// Every unit from the largest non-zero one down, the zero ones between included:
// 86401 gives "1天0时0分1秒", 3600 "60分0秒".
std::string Return_BigTime_All(double seconds);
// Minutes and seconds of the whole seconds, each at least two digits, joined by ':'; the
// minutes are not capped ("100:00"). A negative or infinite argument is logged and gives "00:00".
std::string Return_SmallTime(double seconds);

// The dotted text of an address whose lowest byte is the first part: 127 + 2^24 gives
// "127.0.0.1".
std::string Return_IP_byInt(uint32_t n);

}  // namespace client
