// The arena's and the siege's pictures: the arena's grade icons (one per grade the sample table
// names), the result popup's second pictures and the draw's banner, and the siege screen's
// portraits (the deputy and elders of each sex) and its leader figures. Each is drawn at the one
// size of the widget it is shown in. The win and loss banners are the pavilion prompt's
// pictures, shown at another size there, and stay undrawn; the start countdown's images come
// with the realm's art.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "CombatView.h"
#include "Draw.h"
#include "Realms.h"

namespace drawkit {

// A standing figure on a backdrop: a head and a robe widening to the feet.
inline Image leaderFigure(int w, int h, Color4B backdrop, Color4B robe) {
    Image image = rimPlate(w, h, backdrop, {220, 190, 120, 255});
    const double cx = w / 2.0, headY = h * 0.2, headR = w * 0.12;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (std::hypot(x + 0.5 - cx, y + 0.5 - headY) < headR) blend(image, x, y, {250, 225, 190, 255});
            const double t = (y - (headY + headR)) / (h * 0.92 - (headY + headR));
            if (t >= 0 && t <= 1 && std::abs(x + 0.5 - cx) < w * (0.14 + 0.22 * t)) blend(image, x, y, robe);
        }
    }
    return image;
}

inline bool drawArenaSiegePictures(const std::filesystem::path& res) {
    const std::filesystem::path lt = res / "UIEditor/zerarurezudare/leitai";
    const std::filesystem::path qx = res / "UIEditor/zerarurezudare/qunxiongzhengba";
    const Color4B pale{240, 210, 150, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures;
    // The grade icon on the arena's main screen (100 x 100).
    for (int g = 1; g <= 5; ++g) {
        const std::string name = "LT_grade_" + std::to_string(g) + ".png";
        pictures.push_back({lt / name, numberPlate(100, 100, g, hue(name), pale)});
    }
    // The result popup: its second picture (200 x 60) for a win, a loss and a draw, and the
    // draw's banner (300 x 90).
    for (const char* name : {"LT_17.png", "LT_17_4.png", "LT_17_3.png"})
        pictures.push_back({lt / name, wordPlate(200, 60, hue(name), 4)});
    pictures.push_back({lt / "LT_17_2.png", wordPlate(300, 90, hue("LT_17_2.png"), 2)});
    // The siege screen: the deputy's (5) and the elders' (1 to 4) portraits of each sex
    // (70 x 70), and the leader's figure in its two variants (200 x 260).
    for (int n = 1; n <= 5; ++n) {
        for (const char* sex : {"qx_14_", "qx_15_"}) {
            const std::string name = sex + std::to_string(n) + ".png";
            pictures.push_back({qx / name, portrait(70, hue(name))});
        }
    }
    pictures.push_back({qx / "qx_00.jpg", leaderFigure(200, 260, {40, 34, 60, 255}, {170, 40, 40, 255})});
    pictures.push_back({qx / "qx_001.jpg", leaderFigure(200, 260, {60, 40, 34, 255}, {200, 160, 60, 255})});
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
