// Image sizes read from file headers: PNG (the IHDR chunk) and JPEG (the first SOF marker).
// Truncated or garbage input gives nothing; no byte past the input is ever read.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize&) const = default;
};

std::optional<ImageSize> readImageSize(std::istream& in);
std::optional<ImageSize> imageSizeFromBytes(std::string_view bytes);
// path is a file path as it is (not looked up through the search paths).
std::optional<ImageSize> imageSizeFromFile(const std::string& path);

}  // namespace engine
