// The combo counter's and the attack warning's pictures: the counter's panel, its time bar and
// count digits, the multiplier badge with its digit sheet, the flash, and the red warning
// picture that is stretched over the screen.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "Draw.h"

namespace drawkit {

// Ten digit cells of w x h, "0" first, in blocks of `scale` pixels centred in each cell.
inline Image digitSheet(int w, int h, int scale, Color4B c) {
    Image image(10 * w, h);
    const int dx = (w - 3 * scale) / 2, dy = (h - 5 * scale) / 2;
    for (int d = 0; d < 10; ++d) number(image, d * w + dx, dy, d, scale, c);
    return image;
}

// A box of the colour with a lighter rim of two pixels.
inline Image rimmed(int w, int h, Color4B rim, Color4B inside) {
    Image image(w, h);
    fill(image, 0, 0, w, h, rim);
    fill(image, 2, 2, w - 4, h - 4, inside);
    return image;
}

inline bool drawSkillButtonPictures(const std::filesystem::path& res) {
    const std::filesystem::path mission = res / "UIEditor/zerarurezudare/mission";
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {mission / "lianzhan_di.png", rimmed(220, 90, {200, 150, 60, 230}, {40, 26, 20, 200})},
        {mission / "lianzhan_tiao.png", rimmed(180, 12, {250, 220, 120, 255}, {240, 170, 40, 255})},
        {mission / "lianzhan_shuzi.png", digitSheet(30, 40, 7, {255, 210, 60, 255})},
        {mission / "jb2.png", rimmed(93, 40, {250, 230, 150, 255}, {170, 40, 30, 240})},
        {mission / "jb2_2.png", digitSheet(24, 32, 6, {255, 240, 200, 255})},
        {res / "img/10575_2.png", rimmed(120, 50, {255, 255, 255, 160}, {255, 240, 180, 120})},
        {res / "UIEditor/zerarurezudare/mainUI/zaoshougongji.png", redEdges(96, 64)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
