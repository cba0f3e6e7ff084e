// The multiplayer copies' pictures: the soul-banner lobby's room rows (open and started), the
// room screen's filled and empty member frames; the copy HUD's wave panel, drop panel and its
// toggle, exit and settings buttons, the boss-wave and too-many-monsters warnings; the dice
// row, its time bar and its give-up and roll buttons; the victory and defeat stamps (numbered)
// with the defeat's background; the drop list's, revive popup's, end popup's and soul-banner
// screens' panels and the end popup's ray, the end popup's title and the entry card's banner;
// the new copies' seven boss-skill warnings and the copy rows' five boss pictures (numbered).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Draw.h"
#include "Plates.h"
#include "Treasures.h"

namespace drawkit {

inline bool drawCopiesPictures(const std::filesystem::path& res) {
    const std::filesystem::path d = res / "UIEditor/zerarurezudare/duoren";
    const std::filesystem::path l = res / "UIEditor/zerarurezudare/leitai";
    const Color4B panel{34, 38, 52, 235}, rim{150, 170, 210, 255}, gold{230, 190, 90, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        {d / "ZH_10.png", rimPlate(640, 64, {60, 70, 100, 255}, rim)},
        {d / "ZH_10_2.png", rimPlate(640, 64, {70, 70, 70, 255}, {120, 120, 120, 255})},
        {l / "LT_01.png", rimPlate(250, 360, {50, 60, 90, 255}, gold)},
        {l / "LT_02_2.png", rimPlate(250, 360, {40, 44, 56, 255}, {110, 110, 130, 255})},
        {l / "LT_04.png", rimPlate(120, 60, {60, 64, 80, 230}, {140, 140, 160, 255})},
        {d / "ZH_20.png", rimPlate(230, 120, panel, rim)},
        {d / "ZH_21.png", rimPlate(300, 90, panel, rim)},
        {d / "ZH_22.png", rimPlate(30, 90, {90, 100, 140, 255}, gold)},
        {d / "ZH_23.png", rimPlate(70, 70, {160, 50, 40, 255}, gold)},
        {d / "ZH_24.png", rimPlate(70, 70, {60, 110, 160, 255}, gold)},
        {d / "ZH_25.png", rimPlate(300, 80, {190, 40, 30, 230}, gold)},
        {d / "ZH_26.png", rimPlate(300, 80, {200, 120, 20, 230}, gold)},
        {d / "ZH_27.png", rimPlate(300, 80, panel, rim)},
        {d / "ZH_28.png", rimPlate(193, 7, {240, 240, 240, 255}, {200, 200, 200, 255})},
        {d / "ZH_29.png", rimPlate(40, 34, {120, 120, 120, 255}, rim)},
        {d / "ZH_30.png", rimPlate(40, 34, {60, 150, 80, 255}, gold)},
        {d / "ts2.png", rimPlate(300, 90, {60, 20, 20, 220}, {140, 60, 60, 255})},
        {d / "ZH_31.png", rimPlate(460, 420, panel, rim)},
        {d / "ZH_32.png", rimPlate(460, 240, panel, rim)},
        {d / "ZH_34.png", ring(300, 146, 20, {255, 230, 140, 140})},
        {d / "ZH_37.png", rimPlate(800, 500, panel, rim)},
        {d / "ZH_38.png", rimPlate(460, 240, panel, rim)},
        {d / "ZH_39.png", rimPlate(300, 100, panel, rim)},
        {d / "ZH_39_1.png", rimPlate(240, 90, panel, gold)},
        {d / "ZH_42.png", rimPlate(58, 58, {40, 32, 26, 230}, gold)},
        {d / "ZH_43.png", Image(40, 40)},
        {d / "ZH_33.png", rimPlate(200, 60, {150, 110, 40, 240}, gold)},
        {d / "ZH_06_2.png", rimPlate(200, 120, {200, 160, 70, 255}, gold)},
    };
    for (int n = 1; n <= 7; ++n) {
        const std::string s = std::to_string(n);
        pictures.push_back({d / ("ZH_35_" + s + ".png"), numberBox(300, 80, n, hue("boss skill " + s), 6)});
    }
    // The boss pictures are dark, their number at the left, so that the row's texts read on them.
    for (int n = 1; n <= 5; ++n) {
        const std::string s = std::to_string(n);
        const Color4B tone = hue("copy boss " + s);
        Image boss = rimPlate(220, 80, {static_cast<uint8_t>(tone.r / 3), static_cast<uint8_t>(tone.g / 3),
                                        static_cast<uint8_t>(tone.b / 3), 255}, tone);
        number(boss, 10, 28, n, 4, tone);
        pictures.push_back({d / ("ZH_40_" + s + ".png"), std::move(boss)});
    }
    for (int n = 1; n <= 4; ++n) {
        const std::string s = std::to_string(n) + ".png";
        pictures.push_back({d / ("tc_" + s), numberBox(66, 66, n, {200, 150, 40, 255}, 6)});
        pictures.push_back({d / ("ts_" + s), numberBox(66, 66, n, {110, 110, 120, 255}, 6)});
    }
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
