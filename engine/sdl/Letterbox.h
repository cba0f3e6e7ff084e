// Where the design area lands in a framebuffer: scaled by one factor to fit, centred, the rest
// left as bars. Framebuffer pixels count from the top-left corner (as windows and touch
// events do); design pixels from the bottom-left (as the node tree does).
#pragma once

#include "engine/math/Geometry.h"

namespace engine::sdl {

struct Letterbox {
    Rect design;  // the design area shown (the visible area)
    int x = 0;    // the viewport, in framebuffer pixels from the top-left corner
    int y = 0;
    int width = 0;
    int height = 0;
    float scale = 1;  // framebuffer pixels per design pixel

    bool operator==(const Letterbox&) const = default;

    // Fits the design area into a framebuffer of the given pixels.
    static Letterbox fit(Rect design, int framebufferWidth, int framebufferHeight);

    // A framebuffer pixel position (from the top-left) as a design point.
    Vec2 toDesign(Vec2 pixel) const;
    // A design point as a framebuffer pixel position (from the top-left).
    Vec2 toPixels(Vec2 designPoint) const;
};

}  // namespace engine::sdl
