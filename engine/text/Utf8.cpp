/*
 * Reads and writes UTF-8 one character at a time. Everything that reads text goes through next,
 * which hands the position to sequence and moves on by the length it returns; that length is at
 * least 1, so each loop here ends. split, length, cut and decode differ only in what they keep of
 * each step. encode goes the other way, from a code point to bytes.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {
namespace {

// Length of the sequence at pos and its code point; 1 and U+FFFD for an invalid byte.
size_t sequence(std::string_view text, size_t pos, char32_t& codePoint) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    codePoint = kReplacement;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    size_t size;
    char32_t value;
    char32_t min;
    if ((lead & 0xE0) == 0xC0) {
        size = 2, value = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, value = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, value = lead & 0x07, min = 0x10000;
    } else {
        return 1;
    }
    // Needs pos below text.size(), or the subtraction would wrap. When the end cuts a sequence
    // off, only its lead byte is consumed and the bytes after it are decoded on their own.
    if (text.size() - pos < size) return 1;
    for (size_t i = 1; i < size; ++i) {
        unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) return 1;
        // Each continuation byte adds six bits: E4 B8 AD starts as 4, becomes 0x138 and ends as
        // 0x4E2D.
        value = (value << 6) | (c & 0x3F);
    }
    // min catches overlong forms: C0 80 gives 0, which is below 0x80, so the two bytes count as
    // two characters.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 1;
    codePoint = value;
    return size;
}

}  // namespace

bool next(std::string_view text, size_t& pos, char32_t& codePoint) {
    if (pos >= text.size()) return false;
    pos += sequence(text, pos, codePoint);
    return true;
}

std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> out;
    size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        size_t start = pos;
        next(text, pos, cp);
        out.emplace_back(text.substr(start, pos - start));
    }
    return out;
}

size_t length(std::string_view text) {
    size_t n = 0;
    size_t pos = 0;
    char32_t cp;
    while (next(text, pos, cp)) ++n;
    return n;
}

std::string cut(std::string_view text, size_t n) {
    size_t pos = 0;
    char32_t cp;
    // next ends the loop early when the text runs out, so an n past the length gives the whole
    // text.
    for (size_t i = 0; i < n && next(text, pos, cp); ++i) {
    }
    return std::string(text.substr(0, pos));
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    size_t pos = 0;
    char32_t cp;
    while (next(text, pos, cp)) out.push_back(cp);
    return out;
}

std::string encode(char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace engine::utf8
