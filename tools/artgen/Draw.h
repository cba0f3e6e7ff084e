// Plain drawing on an RGBA picture for the art tools: blended pixels and rectangles, numbers
// in a blocky 3 x 5 font, a colour of its own for every name, and pictures written as PNG or
// JPEG (by the file's extension) under a temporary name and renamed, so two builds may write
// the same folder at once.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "engine/sdl/Image.h"

namespace drawkit {

using engine::Color4B;
using engine::sdl::Image;

constexpr double kPi = 3.14159265358979;

// Digits of a 3 x 5 font, one row of three bits per entry, top row first.
constexpr std::array<std::array<int, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

inline void blend(Image& image, int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const Color4B d = image.at(x, y);
    const float a = c.a / 255.0f, keep = 1 - a;
    const float outA = a + d.a / 255.0f * keep;
    auto mix = [&](uint8_t s, uint8_t t) {
        if (outA <= 0) return uint8_t{0};
        return static_cast<uint8_t>(std::lround((s * a + t * (d.a / 255.0f) * keep) / outA));
    };
    image.set(x, y,
              {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
               static_cast<uint8_t>(std::lround(outA * 255))});
}

inline void fill(Image& image, int x0, int y0, int w, int h, Color4B c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) blend(image, x, y, c);
}

// The number in white blocks of `scale` pixels, its top-left corner at (x, y).
inline void number(Image& image, int x, int y, int value, int scale, Color4B c) {
    const std::string text = std::to_string(value);
    for (char ch : text) {
        const auto& rows = kDigits[static_cast<size_t>(ch - '0')];
        for (int r = 0; r < 5; ++r)
            for (int b = 0; b < 3; ++b)
                if (rows[static_cast<size_t>(r)] & (4 >> b)) {
                    fill(image, x + b * scale, y + r * scale, scale, scale, c);
                }
        x += 4 * scale;
    }
}

inline Color4B hue(const std::string& name) {
    const size_t h = std::hash<std::string>{}(name);
    const double a = static_cast<double>(h % 360) * kPi / 180;
    auto channel = [a](double shift) {
        return static_cast<uint8_t>(120 + 90 * std::cos(a + shift));
    };
    return {channel(0), channel(2.094), channel(4.189), 255};
}

inline bool saveJpg(const Image& image, const std::string& path, int quality) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    const bool ok = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

inline bool writeAtomically(const Image& image, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const bool jpeg = path.extension() == ".jpg";
    const fs::path temporary =
        path.string() + ".tmp" + std::to_string(::getpid()) + (jpeg ? ".jpg" : ".png");
    const bool written = jpeg ? saveJpg(image, temporary.string(), 80)
                              : engine::sdl::savePng(image, temporary.string());
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), ec.message().c_str());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// Clear in the middle, red towards the edges: the low-HP and attack warnings.
inline Image redEdges(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = std::abs(x + 0.5 - w / 2.0) / (w / 2.0);
            const double dy = std::abs(y + 0.5 - h / 2.0) / (h / 2.0);
            const double e = std::clamp((std::max(dx, dy) - 0.55) / 0.45, 0.0, 1.0);
            image.set(x, y, {220, 20, 20, static_cast<uint8_t>(std::lround(200 * e))});
        }
    return image;
}

}  // namespace drawkit
