// UTF-8 helpers: text is counted, cut and laid out by character, never by byte. A byte that
// does not start a valid sequence (a stray continuation byte, a truncated or overlong
// sequence, a surrogate, a value past U+10FFFF) counts as one character on its own and
// decodes to U+FFFD; nothing is ever read past the end of the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the character at pos and moves pos past it. False at the end of the text.
bool next(std::string_view text, size_t& pos, char32_t& codePoint);
// The characters, each as its own bytes; joined they give the text back.
std::vector<std::string> split(std::string_view text);
size_t length(std::string_view text);
// The first n characters.
std::string cut(std::string_view text, size_t n);
std::u32string decode(std::string_view text);
// The UTF-8 bytes of one code point (U+FFFD for an invalid one).
std::string encode(char32_t codePoint);

}  // namespace engine::utf8
