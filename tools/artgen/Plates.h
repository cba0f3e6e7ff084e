// The pictures of the overhead plates and rings: the realm badges "BattleImg/Level/0..14",
// the NPC head icons "img/NPC_HeadIcon/1..9" (8 the elite's, 9 the boss's), the roaming
// beast's mark qs_18, the trial boss banner ZH_36, the experience word pzn_11 and its digit
// atlas pzn_11_2 (ten digits of 23 x 27), a sample title picture, and the rings under actors'
// feet "img/Ani/img_xz01..05" and "img_xz05_02", each with a bright arc so that its turning
// shows.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "Draw.h"

namespace drawkit {

// A ring between two radii, brightest at its head (up) and fading round to it, with four
// short marks across it.
inline Image plateRing(int size, double width, Color4B c) {
    Image image(size, size);
    const double centre = size / 2.0, outer = centre - 2, inner = outer - width;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre, d = std::hypot(dx, dy);
            if (d < inner || d > outer) continue;
            const double turn = (std::atan2(dx, -dy) + kPi) / (2 * kPi);
            const double quarter = std::fmod(turn * 4, 1.0);
            const double mark = quarter < 0.04 ? 1.0 : 0.0;
            const double a = std::min(1.0, 0.35 + 0.65 * turn + mark);
            image.set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * a))});
        }
    return image;
}

// A round badge with a rim and its number.
inline Image numberBadge(int size, int value, Color4B face) {
    Image image(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            if (d > r - 0.5) continue;
            image.set(x, y, d > r - 3 ? Color4B{250, 230, 160, 255} : face);
        }
    const int digits = static_cast<int>(std::to_string(value).size());
    const int scale = 3;
    number(image, size / 2 - (digits * 4 - 1) * scale / 2, size / 2 - 5 * scale / 2, value, scale,
           {255, 255, 255, 255});
    return image;
}

// A box with a darker rim and a number in it.
inline Image numberBox(int w, int h, int value, Color4B face, int scale) {
    Image image(w, h);
    fill(image, 0, 0, w, h, {40, 30, 24, 230});
    fill(image, 2, 2, w - 4, h - 4, face);
    const int digits = static_cast<int>(std::to_string(value).size());
    number(image, w / 2 - (digits * 4 - 1) * scale / 2, h / 2 - 5 * scale / 2, value, scale,
           {255, 255, 255, 255});
    return image;
}

// Ten digits side by side, each in a cell of w x h.
inline Image digitAtlas(int w, int h, Color4B c) {
    Image image(w * 10, h);
    const int scale = std::max(1, std::min(w / 4, h / 6));
    for (int d = 0; d < 10; ++d)
        number(image, d * w + (w - 3 * scale) / 2, (h - 5 * scale) / 2, d, scale, c);
    return image;
}

inline bool drawPlatePictures(const std::filesystem::path& res) {
    const Color4B realmFaces[] = {{120, 120, 120, 255}, {150, 150, 150, 255}, {40, 160, 60, 255},
                                  {50, 110, 200, 255},  {20, 170, 150, 255},  {140, 50, 190, 255},
                                  {200, 150, 50, 255},  {220, 110, 20, 255},  {200, 150, 50, 255},
                                  {210, 60, 20, 255},   {200, 20, 20, 255},   {50, 110, 200, 255},
                                  {140, 50, 190, 255},  {200, 190, 60, 255},  {220, 110, 20, 255}};
    for (int level = 0; level <= 14; ++level) {
        if (!writeAtomically(numberBadge(30, level, realmFaces[level]),
                             res / "BattleImg/Level" / (std::to_string(level) + ".png"))) {
            return false;
        }
    }
    for (int icon = 1; icon <= 9; ++icon) {
        const Color4B face = icon == 8 ? Color4B{200, 120, 30, 255}
                             : icon == 9 ? Color4B{190, 30, 30, 255}
                                         : hue("head icon " + std::to_string(icon));
        if (!writeAtomically(numberBox(36, 36, icon, face, 4),
                             res / "img/NPC_HeadIcon" / (std::to_string(icon) + ".png"))) {
            return false;
        }
    }
    Image word(60, 27);
    fill(word, 0, 4, 60, 19, {250, 200, 60, 255});
    fill(word, 4, 8, 52, 11, {120, 60, 10, 255});
    const struct {
        const char* path;
        Image image;
    } pictures[] = {
        {"UIEditor/zerarurezudare/task/qs_18.png", numberBox(70, 30, 18, {170, 40, 120, 255}, 3)},
        {"UIEditor/zerarurezudare/duoren/ZH_36.png", numberBox(320, 100, 36, {150, 20, 20, 255}, 8)},
        {"BattleImg/piaozi_new/pzn_11.png", word},
        {"BattleImg/piaozi_new/pzn_11_2.png", digitAtlas(23, 27, {250, 220, 80, 255})},
        {"img/title/902001.png", numberBox(120, 26, 902001, {180, 120, 30, 255}, 2)},
        {"img/Ani/img_xz01.png", plateRing(120, 10, {250, 160, 40, 255})},
        {"img/Ani/img_xz02.png", plateRing(110, 8, {250, 40, 40, 255})},
        {"img/Ani/img_xz03.png", plateRing(110, 8, {80, 230, 90, 255})},
        {"img/Ani/img_xz04.png", plateRing(110, 8, {70, 140, 250, 255})},
        {"img/Ani/img_xz05.png", plateRing(170, 12, {220, 60, 230, 255})},
        {"img/Ani/img_xz05_02.png", plateRing(130, 8, {250, 200, 80, 255})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, res / p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
