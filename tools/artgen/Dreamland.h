// The dreamland's pictures: the scene choice's panel, scene buttons and lock; the progress
// screen's panel, buttons, bar, arrows, mask, scene pictures, chests (closed, claimable with a
// gold glint, claimed and open) and the path's background; the path's node, line, highlight and
// platform; the reward popup's, card screen's, attempt item's, preview's and dialog's panels,
// the glow, the card back and face; the fight HUD's panel and pictures; its slot,
// buttons and yuanbao mark.
#pragma once

#include <filesystem>
#include <string>

#include "BagScreens.h"
#include "Draw.h"
#include "Treasures.h"

namespace drawkit {

// A chest: a box with a lid line, in a colour; a gold clasp when shining.
inline Image chest(Color4B body, bool shining) {
    Image image = rimPlate(44, 44, body, {60, 40, 20, 255});
    fill(image, 3, 26, 38, 3, {60, 40, 20, 255});
    fill(image, 18, 18, 8, 12, shining ? Color4B{255, 220, 80, 255} : Color4B{120, 110, 90, 255});
    return image;
}

inline bool drawDreamlandPictures(const std::filesystem::path& res) {
    const std::filesystem::path m = res / "UIEditor/zerarurezudare/mission";
    const std::filesystem::path h = res / "UIEditor/zerarurezudare/huodong";
    const Color4B panel{36, 30, 44, 245}, rim{170, 140, 200, 255}, gold{230, 190, 90, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        {m / "hj_01_bg.png", rimPlate(900, 560, panel, rim)},
        {m / "hj_01_6.png", ring(60, 28, 28, {60, 60, 70, 230})},
        {m / "hj_01_5.png", ring(90, 44, 10, {200, 180, 240, 255})},
        {m / "hj_02_bg.png", rimPlate(940, 620, panel, rim)},
        {m / "hj_02_item.png", rimPlate(100, 44, {120, 80, 160, 255}, gold)},
        {m / "hj_02_prev.png", rimPlate(50, 60, {90, 70, 120, 255}, gold)},
        {m / "hj_02_next.png", rimPlate(50, 60, {90, 70, 120, 255}, gold)},
        {m / "hj_02_bar_di.png", rimPlate(240, 20, {30, 24, 20, 255}, {90, 80, 70, 255})},
        {m / "hj_02_bar.png", rimPlate(240, 20, {90, 200, 90, 255}, {40, 120, 40, 255})},
        {m / "hj_02_left.png", rimPlate(30, 46, gold, {120, 90, 40, 255})},
        {m / "hj_02_right.png", rimPlate(30, 46, gold, {120, 90, 40, 255})},
        {m / "hj_02_mask.png", rimPlate(890, 457, {255, 255, 255, 120}, {255, 255, 255, 160})},
        {m / "hj_02_allpass.png", rimPlate(300, 80, {200, 60, 50, 230}, gold)},
        {m / "hj_02_01.png", rimPlate(120, 160, {80, 50, 120, 255}, gold)},
        {m / "hj_02_02.png", rimPlate(120, 160, {230, 220, 200, 255}, gold)},
        {m / "hj_03_line.png", rimPlate(200, 12, {220, 200, 150, 200}, {160, 140, 100, 220})},
        {m / "hj_03_light.png", ring(110, 54, 8, {255, 240, 140, 200})},
        {m / "hj_03_platform.png", rimPlate(160, 60, {120, 100, 80, 255}, {200, 180, 140, 255})},
        {m / "hj_04.png", rimPlate(1700, 457, {50, 60, 80, 255}, {80, 100, 130, 255})},
        {m / "hj_04_bg.png", rimPlate(460, 380, panel, rim)},
        {m / "hj_04_glow.png", ring(200, 98, 30, {255, 230, 120, 120})},
        {m / "hj_05_bg.png", rimPlate(860, 440, panel, rim)},
        {m / "hj_05_turn.png", ring(120, 58, 10, {200, 160, 255, 160})},
        {m / "hj_06_bg.png", rimPlate(460, 360, panel, rim)},
        {m / "hj_07_bg.png", rimPlate(330, 230, {30, 26, 36, 240}, rim)},
        {m / "hj_08_bg.png", rimPlate(460, 300, panel, rim)},
        {m / "FB01_01.png", rimPlate(120, 40, {120, 90, 40, 255}, gold)},
        {m / "FB01_03.png", rimPlate(300, 200, {24, 20, 28, 200}, rim)},
        {m / "FB01_04.png", rimPlate(120, 40, {150, 60, 160, 255}, gold)},
        {h / "xxc_03.png", chest({120, 80, 40, 255}, false)},
        {h / "xxc_03_2.png", chest({200, 140, 50, 255}, true)},
        {h / "xxc_03_3.png", chest({90, 90, 90, 255}, false)},
        {m / "hj_slot.png", rimPlate(90, 90, {40, 34, 28, 255}, {150, 130, 90, 255})},
        {m / "hj_btn.png", rimPlate(140, 50, {170, 120, 60, 255}, gold)},
        {m / "hj_btn_small.png", rimPlate(70, 44, {170, 120, 60, 255}, gold)},
        {m / "hj_yuanbao.png", ring(30, 14, 14, gold)},
    };
    for (int scene = 1; scene <= 6; ++scene) {
        const Color4B c{static_cast<uint8_t>(60 + 30 * scene), 90, static_cast<uint8_t>(220 - 25 * scene), 255};
        const std::string n = std::to_string(scene) + ".png";
        pictures.push_back({m / ("hj_01_btn_" + n), rimPlate(240, 200, c, gold)});
        pictures.push_back({m / ("hj_01_7_7_" + n), rimPlate(150, 80, c, rim)});
        pictures.push_back({m / ("hj_01_8_" + n), rimPlate(200, 36, c, gold)});
    }
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
