/*
 * Moves pictures between files and a tightly packed RGBA byte array, through SDL surfaces. Loading
 * copies the pixels out of the surface, while saving lets a surface borrow the image's own.
 */
#include "engine/sdl/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine::sdl {

// The position is not checked, so x and y must lie within the picture. At width 10, (3, 2) is
// pixel 23 and starts at byte 92.
Color4B Image::at(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color4B c) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

std::optional<Image> loadImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // Failure is reported only by the empty result; nothing is logged here, unlike in savePng.
    if (!loaded) return std::nullopt;
    // ABGR8888 holds the bytes R, G, B, A in memory order on every machine we build for.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    SDL_LockSurface(surface);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&image.rgba[static_cast<size_t>(y) * image.width * 4],
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<size_t>(image.width) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        logError("image", "no picture to write to ", path);
        return false;
    }
    // The surface points into image.rgba without copying, so the image must outlive it, and
    // freeing the surface leaves the pixels alone. The const_cast only satisfies SDL's signature;
    // saving reads the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        logError("image", "cannot write ", path, ": ", SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) logError("image", "cannot write ", path, ": ", IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine::sdl
