// The skill effects' own pictures: the two blade-flash arcs that attacks by an enchanted weapon
// sweep, and the two "ProEff_Luna" glows (the ground halo and the rising shine).
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Draw.h"

namespace drawkit {

// A crescent opening downwards: bright along its outer edge, fading inwards and to its tips.
inline Image bladeArc(int w, int h, Color4B c) {
    Image image(w, h);
    const double cx = w / 2.0, cy = h * 1.1, outer = h * 1.05, inner = h * 0.72;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot((x + 0.5 - cx) * (2.0 * h / w), y + 0.5 - cy);
            if (d > outer || d < inner) continue;
            const double across = (d - inner) / (outer - inner);  // 0 inside, 1 at the edge
            const double along = 1 - std::fabs(x + 0.5 - cx) / cx;  // 1 in the middle
            const double a = std::pow(across, 1.5) * std::clamp(along * 1.6, 0.0, 1.0);
            image.set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(255 * a))});
        }
    return image;
}

// A flat soft ellipse: the halo on the ground under a glowing actor.
inline Image groundHalo(int w, int h, Color4B c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - w / 2.0) / (w / 2.0);
            const double dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            const double d = std::hypot(dx, dy);
            if (d >= 1) continue;
            const double a = (1 - d) * (1 - d);
            image.set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * a))});
        }
    return image;
}

// A soft round shine with a four-pointed star through it.
inline Image starShine(int size, Color4B c) {
    Image image(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = std::fabs(x + 0.5 - r) / r, dy = std::fabs(y + 0.5 - r) / r;
            const double round = std::max(0.0, 1 - std::hypot(dx, dy));
            const double star = std::max(0.0, 1 - std::min(dx, dy) * 12) * std::max(0.0, 1 - std::max(dx, dy));
            const double a = std::min(1.0, round * round * 0.8 + star);
            image.set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(255 * a))});
        }
    return image;
}

inline bool drawSkillEffectPictures(const std::filesystem::path& res) {
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {res / "img/daoguang/01.png", bladeArc(180, 90, {255, 255, 255, 255})},
        {res / "img/daoguang/02.png", bladeArc(120, 60, {255, 250, 230, 255})},
        {res / "Particle/LunaShineGround.png", groundHalo(160, 64, {190, 220, 255, 220})},
        {res / "Particle/LunaShine1.png", starShine(96, {225, 240, 255, 255})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
