// The start of an image file, which is all the engine reads of an image: its size.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

inline std::string be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A PNG signature and its IHDR chunk (8-bit RGBA) for an image of width x height.
inline std::string pngHeader(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
}

}  // namespace testsupport
