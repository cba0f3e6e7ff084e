// The mount pictures: for each kind 1 to 7 the picture "img/Ani/zhanqi/<kind>.png" and its
// additive glow "<kind>p.png" of the same size. Kinds 1, 5 and 6 are flying swords, drawn
// pointing up (the client turns them toward the rider's facing); kinds 2, 3, 4 and 7 are
// floating mounts, a platform seen from the side. Each carries its kind as a number.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "Draw.h"

namespace drawkit {

inline Color4B mountColour(int kind) {
    static const Color4B colours[] = {
        {0, 0, 0, 0},         {120, 200, 255, 255}, {235, 235, 245, 255}, {240, 150, 190, 255},
        {120, 200, 110, 255}, {250, 200, 90, 255},  {190, 130, 250, 255}, {250, 120, 90, 255}};
    return colours[kind];
}

// A filled ellipse centred at (cx, cy); `edge` blends the last pixels out.
inline void ellipse(Image& image, double cx, double cy, double rx, double ry, Color4B c,
                    double edge = 1.5) {
    for (int y = static_cast<int>(cy - ry - 2); y <= cy + ry + 2; ++y)
        for (int x = static_cast<int>(cx - rx - 2); x <= cx + rx + 2; ++x) {
            const double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
            const double inside = std::clamp((1 - d) * std::min(rx, ry) / edge, 0.0, 1.0);
            if (inside <= 0) continue;
            blend(image, x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * inside))});
        }
}

// A sword 48 x 160 pointing up: blade, guard, grip and pommel.
inline Image swordPicture(int kind) {
    Image image(48, 160);
    const Color4B blade = mountColour(kind);
    // The blade narrows to a point at the top.
    for (int y = 6; y < 112; ++y) {
        const int half = y < 30 ? 1 + (y - 6) * 8 / 24 : 9;
        fill(image, 24 - half, y, 2 * half, 1, blade);
        fill(image, 23, y, 2, 1, {255, 255, 255, 200});  // the ridge
    }
    fill(image, 6, 112, 36, 8, {200, 160, 60, 255});     // guard
    fill(image, 20, 120, 8, 26, {110, 60, 40, 255});     // grip
    ellipse(image, 24, 150, 7, 7, {200, 160, 60, 255});  // pommel
    number(image, 19, 50, kind, 3, {30, 40, 80, 255});
    return image;
}

// A glow: a soft halo of the kind's colour, a picture's size, around what it lights.
inline Image glow(int kind, int w, int h, double cy, double rx, double ry, double edge) {
    Image image(w, h);
    const Color4B c = mountColour(kind);
    ellipse(image, w / 2.0, cy, rx, ry, {c.r, c.g, c.b, 150}, edge);
    return image;
}

// A floating mount 240 x 200: a platform with a rim, a rider's spot, and for kind 7 a frame
// of ropes where its balloons rise.
inline Image floatPicture(int kind) {
    Image image(240, 200);
    const Color4B c = mountColour(kind);
    const Color4B dark{static_cast<uint8_t>(c.r * 3 / 5), static_cast<uint8_t>(c.g * 3 / 5),
                       static_cast<uint8_t>(c.b * 3 / 5), 255};
    ellipse(image, 120, 128, 110, 40, dark);
    ellipse(image, 120, 116, 110, 40, c);
    ellipse(image, 120, 108, 70, 20, {255, 255, 255, 90});
    if (kind == 7) {
        for (int i = 0; i < 70; ++i) {
            fill(image, 60 + i / 3, 30 + i, 2, 1, {90, 70, 60, 255});
            fill(image, 178 - i / 3, 30 + i, 2, 1, {90, 70, 60, 255});
        }
        fill(image, 60, 28, 120, 4, {90, 70, 60, 255});
    }
    number(image, 113, 104, kind, 5, {30, 30, 50, 255});
    return image;
}

inline bool drawMountPictures(const std::filesystem::path& res) {
    const std::filesystem::path folder = res / "img/Ani/zhanqi";
    for (int kind = 1; kind <= 7; ++kind) {
        const bool sword = kind == 1 || kind == 5 || kind == 6;
        const std::string k = std::to_string(kind);
        if (!writeAtomically(sword ? swordPicture(kind) : floatPicture(kind),
                             folder / (k + ".png")) ||
            !writeAtomically(sword ? glow(kind, 48, 160, 62, 22, 64, 18)      // along the blade
                                   : glow(kind, 240, 200, 120, 118, 52, 24),  // round the rim
                             folder / (k + "p.png"))) {
            return false;
        }
    }
    return true;
}

}  // namespace drawkit
