// The clan screens' pictures: the main window's tab buttons (one numbered plate per tab), the
// glory badges, the four fortune buff icons, the officer views' images, the royal-city mark of
// the clan-list row and the icons of the five power-information effects.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Draw.h"
#include "Plates.h"
#include "Treasures.h"

namespace drawkit {

inline bool drawClanPictures(const std::filesystem::path& res) {
    const std::filesystem::path faction = res / "UIEditor/zerarurezudare/faction";
    const Color4B gold{230, 190, 110, 255}, dark{52, 38, 30, 245};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        {faction / "bp_21_4.png", wordPlate(300, 40, {200, 170, 110, 255}, 4)},
        {faction / "bp_21_5.png", wordPlate(300, 40, {120, 180, 220, 255}, 4)},
        {faction / "bp_21_2.png", rimPlate(700, 70, dark, gold)},
        {faction / "bp_21.png", rimPlate(700, 70, dark, {160, 160, 170, 255})},
        {faction / "bp_02_royal.png", ring(40, 18, 5, {240, 200, 80, 255})},
    };
    for (int id = 1; id <= 9; ++id) {
        Image tab = rimPlate(150, 62, {70, 50, 36, 250}, gold);
        number(tab, 60, 18, id, 4, gold);
        pictures.push_back({faction / ("bpn_03_" + std::to_string(id) + ".png"), tab});
    }
    for (int badge = 1; badge <= 4; ++badge) {
        Image image = ring(90, 42, 8, hue("clan badge " + std::to_string(badge)));
        number(image, 36, 30, badge, 4, {255, 255, 255, 255});
        pictures.push_back({faction / ("bp_13_" + std::to_string(badge) + ".png"), image});
    }
    for (int i = 1; i <= 4; ++i) {
        pictures.push_back({faction / (std::to_string(14598 + i) + ".png"),
                            numberBox(34, 34, i, hue("fortune buff " + std::to_string(i)), 2)});
    }
    for (int id = 53000; id <= 53004; ++id) {
        pictures.push_back({res / "img/buff" / (std::to_string(id) + ".png"),
                            numberBox(56, 56, id - 52999, hue("clan power " + std::to_string(id)), 3)});
    }
    for (const Picture& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
