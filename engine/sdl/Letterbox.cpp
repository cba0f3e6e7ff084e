/*
 * Computes a centred viewport in fit, then maps points both ways through that stored rectangle, so
 * toDesign and toPixels undo each other up to float rounding.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox Letterbox::fit(Rect design, int framebufferWidth, int framebufferHeight) {
    Letterbox box;
    box.design = design;
    // Leaves width and height at 0, which toDesign tests before dividing by them.
    if (design.size.width <= 0 || design.size.height <= 0 || framebufferWidth <= 0 ||
        framebufferHeight <= 0) {
        return box;
    }
    box.scale = std::min(static_cast<float>(framebufferWidth) / design.size.width,
                         static_cast<float>(framebufferHeight) / design.size.height);
    // The cap keeps rounding from pushing the box past the framebuffer, so the offsets below
    // cannot go negative.
    box.width =
        std::min(framebufferWidth, static_cast<int>(std::lround(design.size.width * box.scale)));
    box.height =
        std::min(framebufferHeight, static_cast<int>(std::lround(design.size.height * box.scale)));
    // A 300x200 design in 1001x600 gets scale 3 and a 900x600 box; x is 101 / 2 = 50, the odd
    // pixel going to the right bar.
    box.x = (framebufferWidth - box.width) / 2;
    box.y = (framebufferHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::toDesign(Vec2 pixel) const {
    if (width <= 0 || height <= 0) return design.origin;
    // Uses the rounded size, not scale, so the box's edges meet the design's edges.
    float sx = design.size.width / static_cast<float>(width);
    float sy = design.size.height / static_cast<float>(height);
    // Not clamped: a pixel in a bar gives a point outside the design area.
    return {design.minX() + (pixel.x - static_cast<float>(x)) * sx,
            design.maxY() - (pixel.y - static_cast<float>(y)) * sy};
}

Vec2 Letterbox::toPixels(Vec2 p) const {
    if (design.size.width <= 0 || design.size.height <= 0) return {};
    float sx = static_cast<float>(width) / design.size.width;
    float sy = static_cast<float>(height) / design.size.height;
    return {static_cast<float>(x) + (p.x - design.minX()) * sx,
            static_cast<float>(y) + (design.maxY() - p.y) * sy};
}

}  // namespace engine::sdl
