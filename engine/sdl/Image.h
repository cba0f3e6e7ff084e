// An RGBA picture in memory, rows from top to bottom, and its PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine::sdl {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    Color4B at(int x, int y) const;
    void set(int x, int y, Color4B c);
};

// Any picture SDL_image reads, converted to RGBA; nothing when it cannot be read.
std::optional<Image> loadImage(const std::string& path);
// Writes a PNG; false (and a log line) when it cannot.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine::sdl
