// The forced guide's and the guide dialogs' pictures: the two speaker panels and the guide's
// portrait, the bullseye hint (a target of rings), the first-guide popup, the companion tip
// and the login reward tip, and the card of the guide's personal instance (its picture, the
// reward frame, the panel and its inner image).
#pragma once

#include <cmath>
#include <filesystem>
#include <vector>

#include "Draw.h"
#include "SkillButtons.h"

namespace drawkit {

// Concentric rings, red and white by turns, on a clear square.
inline Image bullseye(int size) {
    Image image(size, size);
    fill(image, 0, 0, size, size, {0, 0, 0, 0});
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double r = std::hypot(x - c, y - c);
            if (r > c) continue;
            const int band = static_cast<int>(r / (size / 10.0));
            blend(image, x, y, band % 2 ? Color4B{255, 250, 240, 230} : Color4B{220, 40, 30, 230});
        }
    }
    return image;
}

inline bool drawGuidePictures(const std::filesystem::path& res) {
    const std::filesystem::path noobs = res / "UIEditor/zerarurezudare/noobs";
    const std::filesystem::path mission = res / "UIEditor/zerarurezudare/mission";
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    const std::vector<Picture> pictures = {
        {noobs / "yindao_duihua_L.png", rimmed(480, 170, {200, 160, 90, 255}, {40, 30, 26, 230})},
        {noobs / "yindao_duihua_R.png", rimmed(480, 170, {120, 160, 200, 255}, {26, 32, 44, 230})},
        {noobs / "yindao_ren_L.png", rimmed(150, 200, {240, 220, 180, 255}, {190, 120, 90, 255})},
        {noobs / "xiaohua_di.png", rimmed(420, 160, {230, 170, 190, 255}, {60, 36, 44, 235})},
        {noobs / "xiaohua.png", rimmed(120, 150, {250, 230, 240, 255}, {220, 120, 160, 255})},
        {noobs / "shouyin_di.png", rimmed(460, 260, {200, 160, 90, 255}, {44, 34, 28, 240})},
        {noobs / "shouyin_ren.png", rimmed(150, 220, {240, 220, 180, 255}, {120, 150, 200, 255})},
        {noobs / "denglu_di.png", rimmed(500, 300, {220, 180, 80, 255}, {60, 40, 24, 240})},
        {res / "img/Ani/baxin.png", bullseye(96)},
        {mission / "1001.png", rimmed(120, 120, {230, 200, 150, 255}, {70, 110, 90, 255})},
        {mission / "FB_10.png", rimmed(60, 60, {210, 170, 90, 255}, {50, 40, 30, 240})},
        {mission / "pm_17.png", rimmed(200, 40, {200, 150, 80, 255}, {90, 50, 30, 240})},
        {res / "UIEditor/zerarurezudare/duoren/ZH_05.png",
         rimmed(230, 90, {170, 130, 70, 255}, {40, 32, 26, 240})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
