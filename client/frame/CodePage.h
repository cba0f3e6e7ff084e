// Conversion of protocol strings between the server's code page and UTF-8: every string field
// received from the server passes through Return_UTF8 before it is shown or compared with
// local text, every string the client puts into a message through Return_ASC.
#pragma once

#include <cstddef>
#include <string>

namespace client {

std::string Return_UTF8(const std::string& text);
// The same for a name (a player's, a clan's, an item's): cut at kServerNameChars characters,
// far beyond any name a screen shows, with a line saying so.
inline constexpr size_t kServerNameChars = 32;
std::string Return_UTF8_Name(const std::string& text);
std::string Return_ASC(const std::string& text);

}  // namespace client
