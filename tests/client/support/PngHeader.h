// An image file of a size for the headless engine, which reads no more than a PNG header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

inline void writePngHeader(const std::filesystem::path& file, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    std::string bytes = "\x89PNG\r\n\x1a\n";
    auto be32 = [&bytes](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<char>((v >> s) & 0xff));
    };
    be32(13);
    bytes += "IHDR";
    be32(static_cast<uint32_t>(width));
    be32(static_cast<uint32_t>(height));
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace testsupport
