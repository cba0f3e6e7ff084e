// The item cell's pictures: the six quality frames "gezi_3..8" (82 x 82, rim in the quality's
// colour), the two sprite overlays of qualities 1 and 2, the corner marks (bound, tradeable,
// usable, ready to compose, lock), the fragment mask, the two comparison arrows, the grid's
// check marks and its lock, the cooldown sweep's dark disc, and the icons of the sample items
// (icon ids 18001..18016), each a colour of its own with its number.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "Draw.h"

namespace drawkit {

// A square frame with a rim of the colour, dark inside.
inline Image cellFrame(Color4B rim) {
    Image image(82, 82);
    fill(image, 0, 0, 82, 82, rim);
    fill(image, 4, 4, 74, 74, {36, 30, 26, 255});
    return image;
}

// A bright band along the inside of the rim, clear in the middle.
inline Image cellGlow(Color4B c) {
    Image image(82, 82);
    fill(image, 4, 4, 74, 6, c);
    fill(image, 4, 72, 74, 6, c);
    fill(image, 4, 10, 6, 62, c);
    fill(image, 72, 10, 6, 62, c);
    return image;
}

// A small badge with a dark edge.
inline Image cellBadge(int w, int h, Color4B c) {
    Image image(w, h);
    fill(image, 0, 0, w, h, {20, 16, 12, 255});
    fill(image, 2, 2, w - 4, h - 4, c);
    return image;
}

// A filled triangle pointing up or down.
inline Image cellArrow(bool up, Color4B c) {
    Image image(18, 22);
    for (int y = 0; y < 22; ++y) {
        const int row = up ? y : 21 - y;
        const double half = 9.0 * row / 21;
        for (int x = 0; x < 18; ++x)
            if (std::abs(x + 0.5 - 9) <= half) image.set(x, y, c);
    }
    return image;
}

// A disc of the colour filling the picture.
inline Image cellDisc(int size, Color4B c) {
    Image image(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5 - r, y + 0.5 - r) <= r) image.set(x, y, c);
    return image;
}

inline bool drawCellPictures(const std::filesystem::path& res) {
    const std::filesystem::path bag = res / "UIEditor/zerarurezudare/beibao";
    const Color4B rims[] = {{200, 200, 200, 255}, {70, 200, 70, 255},  {60, 130, 240, 255},
                            {180, 70, 230, 255},  {250, 150, 40, 255}, {230, 50, 40, 255}};
    for (int q = 0; q < 6; ++q) {
        if (!writeAtomically(cellFrame(rims[q]), bag / ("gezi_" + std::to_string(q + 3) + ".png")))
            return false;
    }
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {bag / "10901_3.png", cellGlow({70, 220, 70, 160})},
        {bag / "10901_4.png", cellGlow({60, 140, 250, 170})},
        {bag / "13176.png", cellBadge(18, 18, {230, 200, 60, 255})},
        {bag / "13177.png", cellBadge(18, 18, {80, 200, 220, 255})},
        {bag / "13176_1.png", cellBadge(20, 20, {240, 120, 200, 255})},
        {bag / "13176_2.png", cellBadge(20, 20, {90, 220, 90, 255})},
        {bag / "13176_3.png", cellDisc(30, {80, 230, 80, 220})},
        {bag / "13176_5.png", cellArrow(true, {60, 230, 60, 255})},
        {bag / "13176_6.png", cellArrow(false, {230, 60, 50, 255})},
        {bag / "13176_9.png", cellBadge(24, 24, {150, 110, 220, 255})},
        {bag / "suo_32.png", cellBadge(34, 40, {120, 110, 100, 255})},
        {res / "UIEditor/zerarurezudare/wuhun/wh_01.png", cellBadge(20, 24, {170, 170, 180, 255})},
        {res / "UIEditor/zerarurezudare/shizhuang/sz_14.png", cellBadge(30, 30, {240, 220, 90, 255})},
        {res / "img/buff/CD70%.png", cellDisc(74, {0, 0, 0, 150})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    for (int id = 18001; id <= 18016; ++id) {
        Image icon = cellDisc(64, hue("icon" + std::to_string(id)));
        number(icon, 14, 24, id % 100, 4, {255, 255, 255, 255});
        if (!writeAtomically(icon, res / "img/icon" / (std::to_string(id) + ".png"))) return false;
    }
    return true;
}

}  // namespace drawkit
